/*
 * Checks the AMF3 reader and writer against byte strings spelled out in hex, and against each
 * other by round trips. Tables of cases cover the encodings the writer produces, further forms the
 * reader accepts, and malformed input it refuses with an error kind and an unmoved position. Other
 * tests follow the numbering of strings and containers, on which references depend: writer and
 * reader must count alike, and the numbers start again with each value. The small helpers turn hex
 * into bytes and back and run one value through either direction.
 */
#include "runtime/codec/Amf3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/Amf3StringTable.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {
namespace {

// Collects two digits per byte and skips spaces wherever they stand: "04 7F" gives 0x04 and 0x7F.
// A digit left without a partner at the end is dropped, and a character that is not a hex digit
// makes std::stoi throw.
std::vector<uint8_t> hex(std::string_view text) {
    std::vector<uint8_t> out;
    unsigned byte = 0;
    int digits = 0;
    for (char c : text) {
        if (c == ' ') continue;
        byte = byte << 4 | static_cast<unsigned>(std::stoi(std::string(1, c), nullptr, 16));
        if (++digits == 2) {
            out.push_back(static_cast<uint8_t>(byte));
            byte = 0;
            digits = 0;
        }
    }
    return out;
}

std::string toHex(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Room for the longest piece: a space, two digits and the terminating zero.
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", b);
        out += buf;
    }
    return out;
}

// For values that can be written whole. A value with a part that has no encoding makes write
// return false and fails the test here, so tests of such values call Amf3::write themselves.
std::vector<uint8_t> encode(const Value& value) {
    ByteArray out;
    EXPECT_TRUE(Amf3::write(out, value));
    return out.vector();
}

// Reads one value from the start of the bytes. Bytes left over after it are not noticed here; a
// test that cares looks at the position itself.
Result<Value> decode(const std::vector<uint8_t>& bytes) {
    ByteArray in{std::span<const uint8_t>(bytes)};
    return Amf3::read(in);
}

Value typed(std::string className, std::initializer_list<std::pair<std::string_view, Value>> fields) {
    Value v = Value::object(fields);
    v.asObject()->setClassName(std::move(className));
    return v;
}

Value bytesOf(std::vector<uint8_t> bytes) {
    return Value(std::make_shared<ByteArray>(std::move(bytes)));
}

// One row serves both directions, so the bytes must be the exact form the writer chooses, not
// merely one the reader accepts.
struct Canonical {
    const char* name;
    Value value;
    const char* bytes;
};

// Values whose encoding is fixed: writing gives exactly these bytes and
// reading them gives the value back.
TEST(Amf3Test, CanonicalEncodingsReadAndWrite) {
    // Held twice by a single row below. The outer array is container 0 and this one is container
    // 1, so its second appearance is the reference 1 << 1, byte 02.
    Value shared = Value::array();
    // Lengths and counts are shifted left by one with the low bit set: one letter gives 03, two
    // elements give 05. Integers take seven bits a byte, high part first: 300 is 2 * 128 + 44,
    // hence 82 2C. A fourth byte carries eight bits, which is why 2^21 comes out as 80 C0 80 00.
    // An object header of 0B means inline object, inline trait, dynamic, no sealed members.
    const Canonical cases[] = {
        {"undefined", Value(), "00"},
        {"null", Value::null(), "01"},
        {"false", false, "02"},
        {"true", true, "03"},
        {"int 0", 0, "04 00"},
        {"int 1", 1, "04 01"},
        {"int 127", 127, "04 7F"},
        {"int 128", 128, "04 81 00"},
        {"int 300", 300, "04 82 2C"},
        {"int 16383", 16383, "04 FF 7F"},
        {"int 16384", 16384, "04 81 80 00"},
        {"int 2^21 - 1", 2097151, "04 FF FF 7F"},
        {"int 2^21", 2097152, "04 80 C0 80 00"},
        {"int max", (1 << 28) - 1, "04 BF FF FF FF"},
        {"int -1", -1, "04 FF FF FF FF"},
        {"int min", -(1 << 28), "04 C0 80 80 00"},
        {"2^28 is a double", 268435456.0, "05 41 B0 00 00 00 00 00 00"},
        {"below min is a double", -268435457.0, "05 C1 B0 00 00 01 00 00 00"},
        {"fraction", 1.5, "05 3F F8 00 00 00 00 00 00"},
        {"minus zero is a double", -0.0, "05 80 00 00 00 00 00 00 00"},
        {"infinity", INFINITY, "05 7F F0 00 00 00 00 00 00"},
        {"empty string", "", "06 01"},
        {"string", "a", "06 03 61"},
        {"chinese", "\xE4\xB8\xAD", "06 07 E4 B8 AD"},
        {"repeated string is a reference", Value::array({"a", "a"}), "09 05 01 06 03 61 06 00"},
        {"empty string is never a reference", Value::array({"", ""}), "09 05 01 06 01 06 01"},
        {"empty object", Value::object(), "0A 0B 01 01"},
        {"dynamic member", Value::object({{"a", 1}}), "0A 0B 01 03 61 04 01 01"},
        {"second object reuses trait and name",
         Value::array({Value::object({{"a", 1}}), Value::object({{"a", 2}})}),
         "09 05 01 0A 0B 01 03 61 04 01 01 0A 01 00 04 02 01"},
        {"class name", typed("Foo", {{"x", 1}}), "0A 0B 07 46 6F 6F 03 78 04 01 01"},
        {"byte array", bytesOf({1, 2, 3}), "0C 07 01 02 03"},
        {"shared container is a reference", Value::array({shared, shared}), "09 05 01 09 01 01 09 02"},
        {"holes are undefined", Value::array({Value(), 1}), "09 05 01 00 04 01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toHex(encode(c.value)), toHex(hex(c.bytes)));
        auto read = decode(hex(c.bytes));
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_TRUE(read.value().deepEquals(c.value)) << read.value().toString();
        // Zero and minus zero compare equal as doubles, so the sign is compared separately;
        // without this the minus zero row could lose its sign unnoticed.
        if (c.value.isNumber()) {
            EXPECT_EQ(std::signbit(read.value().toNumber()), std::signbit(c.value.toNumber()));
        }
    }
}

// NaN is not equal to itself, so it cannot go through the table's comparison. The nine bytes are
// the marker and an eight-byte double.
TEST(Amf3Test, NanIsWrittenAsDouble) {
    auto bytes = encode(Value(std::nan("")));
    ASSERT_EQ(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 0x05);
    EXPECT_TRUE(std::isnan(decode(bytes).value().toNumber()));
}

// These rows go one way: the bytes are read and compared, and nothing is written back.
struct ReadCase {
    const char* name;
    const char* bytes;
    Value expected;
};

// Forms that other writers produce and this one never does.
TEST(Amf3Test, ReadsFormsItDoesNotWrite) {
    // In an object header the sealed member count sits above the low four bits: 23 is two sealed
    // members, 1B one sealed and dynamic, 13 one sealed and not dynamic. A date takes a container
    // number although it is read as a plain number, so in the date reference row the array is 0,
    // the date is 1 and 08 02 points back to it.
    const ReadCase cases[] = {
        {"sealed members", "0A 23 01 03 61 03 62 04 01 04 02", Value::object({{"a", 1}, {"b", 2}})},
        {"sealed then dynamic", "0A 1B 03 50 03 61 04 01 03 63 04 03 01", typed("P", {{"a", 1}, {"c", 3}})},
        {"trait reference carries sealed names", "09 05 01 0A 13 03 50 03 78 04 01 0A 01 04 02",
         Value::array({typed("P", {{"x", 1}}), typed("P", {{"x", 2}})})},
        {"value refers to a member name", "0A 0B 01 03 61 06 00 01", Value::object({{"a", "a"}})},
        {"associative array", "09 03 03 6B 04 05 01 06 03 76", Value::object({{"k", 5}, {"0", "v"}})},
        {"date as milliseconds", "08 01 40 8F 40 00 00 00 00 00", 1000},
        {"date reference", "09 05 01 08 01 40 8F 40 00 00 00 00 00 08 02", Value::array({1000, 1000})},
        {"xml as text", "0B 09 3C 61 2F 3E", "<a/>"},
        {"xml document as text", "07 09 3C 61 2F 3E", "<a/>"},
        {"int vector", "0D 05 00 FF FF FF FF 00 00 00 02", Value::array({-1, 2})},
        {"uint vector", "0E 03 00 FF FF FF FF", Value::array({4294967295.0})},
        {"double vector", "0F 03 01 3F F8 00 00 00 00 00 00", Value::array({1.5})},
        {"object vector", "10 05 00 01 04 01 06 03 61", Value::array({1, "a"})},
        {"dictionary", "11 05 00 06 03 6B 04 01 04 07 06 03 76", Value::object({{"k", 1}, {"7", "v"}})},
        {"overlong integer form", "04 80 80 80 01", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decode(hex(c.bytes));
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_TRUE(read.value().deepEquals(c.expected));
        // Compares the class name of the outermost value; objects nested inside an array are not
        // looked at by this step.
        if (c.expected.isObject()) {
            EXPECT_EQ(read.value().asObject()->className(), c.expected.asObject()->className());
        }
    }
}

TEST(Amf3Test, ObjectReferencesResolveToTheSameContainer) {
    // The array is container 0 and the one-byte byte array container 1, so 0C 02 names the latter.
    // Strict equality shows that both elements are the same container, not two equal ones.
    auto pair = decode(hex("09 05 01 0C 03 07 0C 02"));
    ASSERT_TRUE(pair.ok()) << pair.error();
    EXPECT_TRUE(pair.value()[0].strictEquals(pair.value()[1]));
    EXPECT_EQ(pair.value()[0].asBytes()->position(), 0u);

    // An object met again after it was read is shared, not a cycle.
    auto shared = decode(hex("09 05 01 0A 0B 01 03 6B 04 01 01 0A 02"));
    ASSERT_TRUE(shared.ok()) << shared.error();
    EXPECT_TRUE(shared.value()[0].strictEquals(shared.value()[1]));
}

// A value that would hold itself is never freed by shared ownership; the
// reader refuses it wherever the reference closing the cycle stands.
TEST(Amf3Test, AValueThatRefersBackIntoItselfIsRefused) {
    // A container has its number before its contents are read, so 0A 00 inside the first object
    // names that object while it is still open. In the repeated name row, member "a" first gets an
    // object that holds itself, then 00 repeats the name "a" with the value 1. The cycle would not
    // be in the final result, and the input is refused all the same.
    const std::pair<const char*, const char*> cases[] = {
        {"an object whose member is itself", "0A 0B 01 03 73 0A 00 01"},
        {"an array holding itself", "09 03 01 09 00"},
        {"an inner object naming the outer", "0A 0B 01 03 61 0A 01 03 73 0A 00 01 01"},
        {"a repeated member name dropping a cycle", "0A 0B 01 03 61 0A 01 03 73 0A 02 01 00 04 01 01"},
        {"a dictionary key holding itself", "11 03 00 0A 0B 01 03 73 0A 02 01 04 02"},
        {"an object vector holding itself", "10 03 00 01 10 00"},
    };
    for (const auto& [name, bytes] : cases) {
        auto read = decode(hex(bytes));
        ASSERT_FALSE(read.ok()) << name;
        EXPECT_NE(read.error().find("refers back into its own value"), std::string::npos)
            << name << ": " << read.error();
    }
}

TEST(Amf3Test, RoundTripKeepsStructureAndSharing) {
    Value row =
        typed("asset.vo.Row", {{"名字", "侠客"}, {"hp", 1200}, {"rate", 0.25}, {"big", 4294967296.0}});
    Value inner = Value::array({1, "二", bytesOf({0, 255})});
    // The row stands twice in the list, so its second appearance is written as a reference and
    // must come back as the same object, which the strict comparison below checks.
    Value root = Value::object({{"rows", Value::array({row, row, inner})},
                                {"flags", Value::array({true, false, Value::null(), Value()})},
                                {"text", "侠客"}});

    ByteArray out;
    EXPECT_TRUE(Amf3::write(out, root));
    // Writing leaves the position after the value, so it goes back to the start before reading.
    out.setPosition(0);
    auto read = Amf3::read(out);
    ASSERT_TRUE(read.ok()) << read.error();
    const Value& r = read.value();
    EXPECT_EQ(out.bytesAvailable(), 0u);

    EXPECT_TRUE(r["rows"][0].strictEquals(r["rows"][1]));
    EXPECT_EQ(r["rows"][0].asObject()->className(), "asset.vo.Row");
    EXPECT_EQ(r["rows"][0]["名字"].toString(), "侠客");
    EXPECT_EQ(r["rows"][0]["big"].toNumber(), 4294967296.0);
    EXPECT_EQ(r["rows"][0]["rate"].toNumber(), 0.25);
    EXPECT_TRUE(r["rows"][2].deepEquals(inner));
    EXPECT_TRUE(r["flags"].deepEquals(root["flags"]));
    EXPECT_EQ(r["text"].toString(), "侠客");

    // A cycle built in memory is written, and refused when read back.
    root.set("self", root);
    ByteArray cyclic;
    EXPECT_TRUE(Amf3::write(cyclic, root));
    cyclic.setPosition(0);
    EXPECT_FALSE(Amf3::read(cyclic).ok());
    // Undoes the cycle, which would otherwise keep the object alive after the test ends.
    root.asObject()->remove("self");
}

// Containers held by their parent alone take a reference number without a
// table entry; the numbers of the shared ones after them must still match
// the reader's count, and a cycle closed by the very value handed in ends
// (its reading is then refused).
TEST(Amf3Test, ReferencesCountContainersThatOnlyTheirParentHolds) {
    Value shared = Value::object({{"k", 1}});
    // Counted in writing order, the list is 0, the first three elements are 1 to 3, the shared
    // object is 4, and the nested arrays are 5 and 6. The last element must therefore refer to 4;
    // skipping the containers held once would make it point at another one.
    Value list = Value::array({Value::array({1}), Value::object({{"a", 2}}), bytesOf({7}), shared,
                               Value::array({Value::array({3})}), shared});
    ByteArray out;
    EXPECT_TRUE(Amf3::write(out, list));
    out.setPosition(0);
    auto read = Amf3::read(out);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(read.value().deepEquals(list));
    EXPECT_TRUE(read.value()[3].strictEquals(read.value()[5]));

    Value a = Value::array();
    Value b = Value::array({a});
    a.push(b);
    a = Value();  // the array is now held only inside b
    ByteArray cyclic;
    EXPECT_TRUE(Amf3::write(cyclic, b[0]));
    cyclic.setPosition(0);
    EXPECT_FALSE(Amf3::read(cyclic).ok());
    // Emptying the array breaks the cycle so that both containers can be freed.
    b.asArray()->items.clear();
}

// Past the string table's first growth a repeated text must still refer to
// the number it was first written under, and a table kept for many writes
// must forget each value's texts, so that every write reads back alone.
TEST(Amf3Test, TextsReferBackAcrossTheTablesGrowthAndKeptTables) {
    Value rows = Value::array();
    // Each text is new, so text i gets string number i. The repeats below mix numbers under 64,
    // whose reference fits one byte, with larger ones: 299 is sent as 598, which takes two.
    for (int i = 0; i < 300; ++i) rows.push(Value::array({i, "第" + std::to_string(i) + "行的名字"}));
    for (int i = 299; i >= 0; i -= 7) rows.push("第" + std::to_string(i) + "行的名字");
    Value other = Value::array({"第5行的名字", "别的", "第5行的名字"});

    const std::vector<uint8_t> fresh = encode(rows);
    const auto read = decode(fresh);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(read.value().deepEquals(rows));
    // Each repeat is a marker and a reference of one or two bytes, not the
    // text again.
    Value firstRows = Value::array();
    for (int i = 0; i < 300; ++i) firstRows.push(rows[i]);
    // There are 43 repeats, from 299 down to 5 in steps of 7. The array counts 300 and 343 both
    // take two header bytes, so the size difference below comes from the repeats alone: at most 3
    // bytes each, 129 together.
    const size_t repeats = rows.size() - 300;
    EXPECT_LE(fresh.size() - encode(firstRows).size(), 3 * repeats);

    Amf3StringTable kept;
    // The second value shares a text with the first. If the kept table still knew it, the writer
    // would send a reference that a reader of this value alone cannot resolve. The third pass
    // repeats the large value after the small one.
    for (const Value& value : {rows, other, rows}) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(Amf3Writer(bytes, kept).write(value));
        EXPECT_EQ(bytes, encode(value));
        EXPECT_TRUE(decode(bytes).value().deepEquals(value));
    }
}

// Texts are hashed and copied in word-sized pieces that differ by length;
// every length must come out whole, and a second text equal to one of them
// (but held apart) must refer back to it, while one that differs in a
// single byte must not.
TEST(Amf3Test, TextsOfEveryLengthAreWrittenWholeAndReferredBack) {
    for (size_t length = 1; length <= 70; ++length) {
        SCOPED_TRACE(length);
        std::string text;
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        std::string nearly = text;
        // '#' is not among the letters used, so the two texts differ at every length, and in the
        // middle, where comparing just the ends would miss it.
        nearly[length / 2] = '#';
        const Value value = Value::array({text, nearly, std::string(text)});
        const std::vector<uint8_t> bytes = encode(value);
        const auto read = decode(bytes);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_TRUE(read.value().deepEquals(value));
        // Two texts in full, then a marker and the reference to the first.
        const size_t head = length < 64 ? 1 : 2;
        // Three bytes open the array: marker, count and the empty key that ends its named part. At
        // length 1 the sum is 3 + 2 * 3 + 2 = 11.
        EXPECT_EQ(bytes.size(), 3 + 2 * (1 + head + length) + 2);
        EXPECT_EQ(toHex({bytes.end() - 2, bytes.end()}), "06 00");
    }
}

// The local store stops encoding a value once it alone can reach every
// container in it; the writer's walk tells which values those are.
TEST(Amf3Test, TheWriterTellsWhetherAnyContainerIsHeldElsewhere) {
    Value sharedRow = Value::array({1});
    Value heldRoot = Value::object({{"a", 1}});
    // A second holder of the same object, never read again; it is there to keep the object shared.
    Value keptCopy = heldRoot;
    Value cyclic = Value::array();
    cyclic.push(cyclic);
    std::string longText(40, 'x');
    Value deep = Value::array({7});
    for (int i = 0; i < 300; ++i) deep = Value::array({deep});
    struct Case {
        const char* name;
        Value value;
        bool unshared;
    };
    const Case cases[] = {
        {"nested containers held once",
         Value::object({{"rows", Value::array({Value::array({1}), bytesOf({2})})}}), true},
        {"a long text copied elsewhere cannot change", Value::array({Value(longText), Value(longText)}),
         true},
        {"a row someone else holds", Value::array({sharedRow}), false},
        {"the value itself held twice", heldRoot, false},
        {"a cycle", cyclic, false},
        {"a native object", Value::array({Value(std::make_shared<Object>())}), false},
        {"a held row under an empty member name", Value::object({{"", sharedRow}}), false},
        {"nesting past what is written", deep, false},
    };
    // Taken by reference on purpose: a copy of the case would be one more holder of its
    // containers, and the first row would no longer be held once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes;
        Amf3Writer writer(bytes);
        // The result is left aside, because some rows, such as the native object and the empty
        // member name, cannot be written whole. The question here is just what the walk found out
        // about sharing.
        writer.write(c.value);
        EXPECT_EQ(writer.unshared(), c.unshared);
    }
    cyclic.asArray()->items.clear();
}

TEST(Amf3Test, ReadsAtPositionAndMovesPastOneValue) {
    ByteArray buf{std::span<const uint8_t>(hex("FF 04 01 06 03 61"))};
    // Skips the leading FF. The integer then fills bytes 1 and 2 and the string bytes 3 to 5,
    // which gives the positions 3 and 6 below.
    buf.setPosition(1);
    EXPECT_EQ(Amf3::read(buf).value().toNumber(), 1);
    EXPECT_EQ(buf.position(), 3u);
    EXPECT_EQ(Amf3::read(buf).value().toString(), "a");
    EXPECT_EQ(buf.position(), 6u);
    // Each read has its own tables: a reference to the earlier "a" is out of range.
    buf.writeBytes(hex("06 00"));
    buf.setPosition(6);
    EXPECT_FALSE(Amf3::read(buf).ok());
    // A failed read puts the position back where the read began, here 6 and not 0.
    EXPECT_EQ(buf.position(), 6u);
}

TEST(Amf3Test, WritesAtPositionOverTheBytesThere) {
    ByteArray buf{std::span<const uint8_t>(hex("AA BB CC DD"))};
    buf.setPosition(1);
    Amf3::write(buf, 300);
    // The three bytes of 300 replace BB CC DD exactly; the byte before the position stays.
    EXPECT_EQ(toHex(buf.vector()), "AA 04 82 2C");
    EXPECT_EQ(buf.position(), 4u);
}

// A writer over a buffer kept for many values writes each after the one
// before, over what an earlier use left there, never cutting the buffer;
// past its end it grows, and each value's bytes are those written alone.
TEST(Amf3Test, WritesOverAKeptBufferWithoutCuttingIt) {
    // The filler makes untouched bytes visible. The first value takes 8 bytes, so byte 8 must
    // still be EE afterwards. The second, with its 100-letter text, does not fit in the 56 that
    // remain and forces the buffer to grow.
    std::vector<uint8_t> buffer(64, 0xEE);
    const Value first = Value::array({1, "a"});
    const Value second = Value::object({{"k", "a"}, {"long", std::string(100, 'x')}});
    Amf3StringTable strings;
    Amf3Writer one(buffer, strings);
    EXPECT_TRUE(one.writeOver(0, first));
    const size_t middle = one.end();
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + middle), encode(first));
    EXPECT_EQ(buffer.size(), 64u);
    EXPECT_EQ(buffer[middle], 0xEE);

    // The string table is the same one, and both values contain "a". The second must still write
    // it in full, or its bytes would differ from those of encode().
    Amf3Writer two(buffer, strings);
    EXPECT_TRUE(two.writeOver(middle, second));
    EXPECT_GE(buffer.size(), two.end());
    // The end comes from the writer and not from the buffer's size, which may be larger than what
    // was written.
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin() + middle, buffer.begin() + two.end()), encode(second));
}

TEST(Amf3Test, UnrepresentablePartsAreNullAndReported) {
    ByteArray out;
    EXPECT_FALSE(Amf3::write(out, Value::array({Value(std::make_shared<Object>()), 1})));
    // The object without an encoding becomes the null marker 01 in its place, so the count stays
    // right and the 1 after it is still written.
    EXPECT_EQ(toHex(out.vector()), "09 05 01 01 04 01");

    Value deep = Value::array({7});
    for (int i = 0; i < 300; ++i) deep = Value::array({deep});
    ByteArray nested;
    // The 301 nested arrays exceed what is written, so the result is false, but the bytes that do
    // come out must form a value that can be read.
    EXPECT_FALSE(Amf3::write(nested, deep));
    nested.setPosition(0);
    auto read = Amf3::read(nested);
    ASSERT_TRUE(read.ok()) << read.error();

    ByteArray emptyKey;
    // An empty name marks the end of an object's dynamic members, so a member called "" cannot be
    // written. It is left out and reported, and the one after it is kept.
    EXPECT_FALSE(Amf3::write(emptyKey, Value::object({{"", 1}, {"b", 2}})));
    EXPECT_TRUE(decode(emptyKey.vector()).value().deepEquals(Value::object({{"b", 2}})));
}

TEST(Amf3Test, TruncationAtEveryByteFailsCleanly) {
    // The row and the text "甲乙" are both used again, so the cuts below also fall inside and just
    // before references, not just in plain data.
    Value row = typed("R", {{"id", 300}, {"name", "甲乙"}, {"v", 1.5}, {"b", bytesOf({1, 2, 3})}});
    Value value = Value::object({{"list", Value::array({row, row, "甲乙", -5})}, {"n", Value::null()}});
    std::vector<uint8_t> full = encode(value);
    ASSERT_TRUE(decode(full).ok());
    // Runs over each proper prefix, from no bytes at all to one byte short. Each must be reported
    // as truncated, a kind of its own, so that no cut is mistaken for bad data.
    for (size_t n = 0; n < full.size(); ++n) {
        ByteArray in{std::span<const uint8_t>(full.data(), n)};
        auto read = Amf3::read(in);
        EXPECT_FALSE(read.ok()) << "prefix of " << n << " bytes";
        EXPECT_FALSE(read.error().empty());
        EXPECT_EQ(read.kind(), ErrorKind::Truncated) << "prefix of " << n << " bytes: " << read.error();
        EXPECT_EQ(in.position(), 0u);
    }
}

std::string repeat(std::string_view part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

TEST(Amf3Test, MalformedInputIsAnError) {
    // Many rows declare far more than their bytes can hold: DF AF 84 01 decodes to 400000001,
    // which without its flag bit is a count of 200 million. Others point at numbers not yet given
    // out, or nest 5000 levels deep. In the object bomb, 0A 01 reuses the first trait, so each
    // level costs just four bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"unknown marker", "12"},
        {"truncated U29", "04 FF"},
        {"truncated double", "05 3F F8"},
        {"200 million elements in 20 bytes", "09 DF AF 84 01 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"largest array count", "09 FF FF FF FF 01"},
        {"associative array then huge dense count", "09 DF AF 84 01 03 6B 04 01 01 00"},
        {"huge byte array", "0C FF FF FF FF 00"},
        {"huge string", "06 FF FF FF FF 61"},
        {"string longer than input", "06 09 61"},
        {"huge sealed count", "0A FF FF FF F3 01 01"},
        {"huge int vector", "0D 05 00 00 00 00 01"},
        {"huge dictionary", "11 FF FF FF FF 00 04 01"},
        {"string reference out of range", "06 00"},
        {"member name reference out of range", "0A 0B 01 02 04 01 01"},
        {"object reference out of range", "09 00"},
        {"object reference past the table", "09 05 01 0A 02"},
        {"byte array reference out of range", "0C 00"},
        {"trait reference out of range", "0A 01"},
        {"externalizable trait", "0A 07 03 58 04 01"},
        {"dictionary with array key", "11 03 00 09 01 01 04 01"},
        {"dynamic object without its end", "0A 0B 01 03 61 04 01"},
        {"cycle through a reference, then truncated", "09 05 01 0A 0B 01 03 61 09 00 03 62"},
        {"depth bomb of arrays", repeat("09 03 01 ", 5000) + "01"},
        {"depth bomb of objects", "0A 0B 01 " + repeat("03 61 0A 01 ", 5000) + "01"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> data = hex(bytes);
        ByteArray in{std::span<const uint8_t>(data)};
        auto read = Amf3::read(in);
        EXPECT_FALSE(read.ok());
        // The message must name the byte where reading failed, even for empty input.
        EXPECT_NE(read.error().find("at byte"), std::string::npos) << read.error();
        EXPECT_EQ(in.position(), 0u);
    }
}

TEST(Amf3Test, NestingUpToTheLimitIsRead) {
    // Each 09 03 01 opens an array of one element, so this is 256 arrays around the number 7. One
    // more level is refused as over the cap, although the input itself is complete.
    std::vector<uint8_t> bytes = hex(repeat("09 03 01 ", 256) + "04 07");
    auto read = decode(bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    auto tooDeep = decode(hex(repeat("09 03 01 ", 257) + "04 07"));
    EXPECT_FALSE(tooDeep.ok());
    EXPECT_EQ(tooDeep.kind(), ErrorKind::OverCap);
}

// A long member name shared through a trait by many objects would make a
// tree far larger than the input; the reader refuses it instead.
TEST(Amf3Test, NameCopiesAreBoundedByTheInputSize) {
    const size_t nameLength = 4096;
    const int objects = 2000;
    std::vector<uint8_t> bytes = {0x09};
    uint32_t header = objects << 1 | 1;
    // The count 2000 becomes 4001 with its flag bit, which is 31 * 128 + 33, so the bytes are 9F
    // 21. Two bytes suffice because the value is below 16384; the name length, 8193, is split the
    // same way into C0 01.
    bytes.insert(bytes.end(),
                 {static_cast<uint8_t>(header >> 7 | 0x80), static_cast<uint8_t>(header & 0x7F)});
    bytes.push_back(0x01);
    // First object: inline trait, one sealed member with the long name.
    bytes.insert(bytes.end(), {0x0A, 0x13, 0x01});
    uint32_t nameHeader = nameLength << 1 | 1;
    bytes.insert(bytes.end(),
                 {static_cast<uint8_t>(nameHeader >> 7 | 0x80), static_cast<uint8_t>(nameHeader & 0x7F)});
    bytes.insert(bytes.end(), nameLength, 'n');
    bytes.push_back(0x01);
    // Each further object is three bytes: marker, reference to the first trait, and a null member.
    // About 10 KB of input would thus ask for 2000 copies of a 4096-byte name, some 8 MB.
    for (int i = 1; i < objects; ++i) bytes.insert(bytes.end(), {0x0A, 0x01, 0x01});
    ASSERT_LT(bytes.size(), 12000u);

    auto read = decode(bytes);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error().find("budget"), std::string::npos) << read.error();
    EXPECT_EQ(read.kind(), ErrorKind::OverCap);

    // The same shape with short names is ordinary data.
    bytes = hex("09 07 01 0A 13 01 03 6E 01 0A 01 01 0A 01 01");
    read = decode(bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().size(), 3u);
}

}  // namespace
}  // namespace rt
