/*
 * Checks Json::parse and Json::stringify against fixed expected texts and values, and against each
 * other. Most tests walk a table of cases and print the failing input. Writing and reading share
 * the bound JsonWriter::MAX_DEPTH: the writer puts null in place of anything deeper, while the
 * parser refuses the document. Two small builders supply matching inputs for that bound, one as
 * nested values and one as bracket text. Several tests aim at places where a number, a text or a
 * key may take a different path by its size, length or position in memory, and require the same
 * result on each.
 */
#include "runtime/codec/Json.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/codec/JsonWriter.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {
namespace {

using namespace std::string_literals;

// Adds nothing to Object, so it stands for a runtime object that has no JSON content of its own;
// such values are expected to come out as {}.
class Thing : public Object {};

// Grows the chain from the inside: inner is a handle on the innermost array, and pushing into it
// also changes what root reaches, because copies of an array Value share one array. Depth 3 runs
// the loop twice and gives [[[]]]. Depth 0 and depth 1 both give a single empty array.
Value nested(size_t depth) {
    Value root = Value::array();
    Value inner = root;
    for (size_t i = 1; i < depth; ++i) {
        Value next = Value::array();
        inner.push(next);
        inner = next;
    }
    return root;
}

// The text that nested gives for the same depth, so brackets(3) is [[[]]]. Depth 0 differs, as it
// gives an empty string.
std::string brackets(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Returns the keys in the order the object holds them, which the order checks below rely on. The
// value must be an object, since the result of asObject is used unchecked.
std::vector<std::string> keysOf(const Value& object) {
    std::vector<std::string> keys;
    for (const auto& entry : object.asObject()->entries()) keys.push_back(entry.first);
    return keys;
}

TEST(JsonTest, StringifiesLikeTheRuntime) {
    Value holes = Value::array({1});
    // Setting index 3 of a one-element array leaves indexes 1 and 2 unset; both must be written as
    // null to keep 4 in its place.
    holes.set(3, 4);
    // An unset Value() depends on where it stands: alone it gives no text, in an array it gives
    // null, and in an object its key is dropped too. The case with a zero byte passes its length
    // of 6, as the text would otherwise end after the first letter.
    struct Case {
        Value value;
        std::string json;
    } cases[] = {
        {Value(), ""},
        {Value::null(), "null"},
        {true, "true"},
        {false, "false"},
        {1, "1"},
        {1.5, "1.5"},
        {-0.0, "0"},
        {-42, "-42"},
        {1e21, "1e+21"},
        {1e-7, "1e-7"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012.0, "123456789012"},
        {9007199254740991.0, "9007199254740991"},
        {-9007199254740992.0, "-9007199254740992"},
        {1e20, "100000000000000000000"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {"", R"("")"},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string_view("a\0b\x01\x1f\x7f", 6), "\"a\\u0000b\\u0001\\u001f\x7f\""},
        {"\xe4\xb8\xad\xe6\x96\x87", "\"\xe4\xb8\xad\xe6\x96\x87\""},
        {"\xe2\x80\xa8\xe2\x80\xa9", "\"\xe2\x80\xa8\xe2\x80\xa9\""},
        {Value::array(), "[]"},
        {Value::object(), "{}"},
        {Value::array({1, "two", Value::array({3, Value::array()}), Value::object()}),
         R"([1,"two",[3,[]],{}])"},
        {Value::array({Value(), Value::null(), NAN}), "[null,null,null]"},
        {holes, "[1,null,null,4]"},
        {Value::object({{"b", 1}, {"a", 2}, {"c", Value::array({true})}}), R"({"b":1,"a":2,"c":[true]})"},
        {Value::object({{"a", Value()}, {"b", 1}, {"c", Value()}, {"d", 2}, {"e", Value()}}),
         R"({"b":1,"d":2})"},
        {Value::object({{"k\"\n", "v"}}), R"({"k\"\n":"v"})"},
        {Value::bytes(), "{}"},
        {Value(std::make_shared<Thing>()), "{}"},
        {Value::array({Value::bytes(), Value(std::make_shared<Thing>())}), "[{},{}]"},
        {Value::object({{"b", Value::bytes()}, {"n", Value(std::make_shared<Thing>())}}),
         R"({"b":{},"n":{}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::stringify(c.value), c.json) << c.json;
}

// Fractions take a short path for few decimals; whatever path a number takes,
// its text must be the shortest one that reads back, as std::to_chars gives.
TEST(JsonTest, FractionsAreWrittenAsTheirShortestText) {
    // The fixed seed makes each run test the same numbers, so a failure can be repeated.
    std::mt19937_64 rng(11);
    std::vector<double> numbers = {0.5,
                                   -0.25,
                                   12.5,
                                   0.37,
                                   2500.75,
                                   1e-6,
                                   1.000001,
                                   0.1 + 0.2,
                                   123456789.123,
                                   9007199254740990.5,
                                   1125899906842623.9,
                                   -7.000007};
    for (int i = 0; i < 20000; ++i) {
        const int places = int(rng() % 8);
        const double scale = std::pow(10.0, places);
        // The remainder is made signed before the subtraction, so the range covers both signs.
        // With three places, a remainder of 1000000012345 becomes 12345 and then 12.345.
        numbers.push_back(double(int64_t(rng() % 2000000000000ull) - 1000000000000ll) / scale);
        // Shifting by 11 leaves 53 bits, which a double holds exactly; scaling by a power of two
        // then moves the point without rounding. This yields fractions with many decimals, unlike
        // the line above.
        numbers.push_back(std::ldexp(double(rng() >> 11), -int(rng() % 60)));
    }
    for (double number : numbers) {
        // Keeps only numbers whose expected text is plain decimal with a fraction. Below 1e-6 the
        // writer uses an exponent, as in 1e-7, which the fixed format would not match. The value
        // 1e-6 itself is still tested.
        if (number == std::trunc(number) || std::fabs(number) < 1e-6 ||
            std::fabs(number) > 9007199254740991.0)
            continue;
        char expected[64];
        // Without a precision, to_chars gives the fewest digits that read back to the same double.
        // It writes no terminating zero, so the string is built from the returned end.
        const auto end =
            std::to_chars(expected, expected + sizeof expected, number, std::chars_format::fixed).ptr;
        ASSERT_EQ(Json::stringify(Value(number)), std::string(expected, end)) << number;
    }
}

// Whole numbers are written digit pair by digit pair: every length, both
// signs and the edges of each length must come out as plain decimal.
TEST(JsonTest, WholeNumbersAreWrittenInPlainDigits) {
    // For power 1000 this tests 999, 1000, 1001, 7000, -1000 and -999, so both sides of a change
    // in length are covered. The largest number, 7 * 10^15, is still below 2^53, so it is exact
    // even when held as a double.
    for (int64_t power = 1; power <= 1000000000000000ll; power *= 10) {
        for (int64_t number : {power - 1, power, power + 1, 7 * power, -power, -(power - 1)}) {
            ASSERT_EQ(Json::stringify(Value(number)), std::to_string(number)) << number;
        }
    }
    EXPECT_EQ(Json::stringify(Value(9007199254740991.0)), "9007199254740991");
}

TEST(JsonTest, StringifyToAppendsToTheBuffer) {
    std::string out = "len:";
    Json::stringifyTo(out, Value::array({1, "a"}));
    // An unset value adds nothing, not even null, so the 7 follows the closing bracket directly.
    Json::stringifyTo(out, Value());
    Json::stringifyTo(out, 7);
    EXPECT_EQ(out, R"(len:[1,"a"]7)");
}

TEST(JsonTest, CyclesWriteNullAndSharedValuesWriteTwice) {
    Value loop = Value::array({1});
    loop.push(loop);
    EXPECT_EQ(Json::stringify(loop), "[1,null]");

    Value self = Value::object({{"n", 1}});
    self.set("self", self);
    // Makes a second way back to self, through an array. Null must replace self there as well, so
    // the check has to cover each enclosing container and not just the direct parent.
    self.set("list", Value::array({self, 2}));
    EXPECT_EQ(Json::stringify(self), R"({"n":1,"self":null,"list":[null,2]})");

    // A value reached twice without a cycle is written both times.
    Value shared = Value::array({1});
    EXPECT_EQ(Json::stringify(Value::array({shared, Value::object({{"s", shared}})})), R"([[1],{"s":[1]}])");

    loop.asArray()->items.clear();  // break the cycles so the test does not leak
    self.asObject()->remove("self");
    self.asObject()->remove("list");
}

TEST(JsonTest, StringifyStopsAtTheDepthBound) {
    std::string deepest = Json::stringify(nested(JsonWriter::MAX_DEPTH));
    EXPECT_EQ(deepest, brackets(JsonWriter::MAX_DEPTH));

    // Past the bound, the array one level too deep becomes null and the open brackets are still
    // closed, so the result stays valid JSON. With a bound of 2, five nested arrays would give
    // [[null]].
    std::string cut = Json::stringify(nested(JsonWriter::MAX_DEPTH + 100));
    EXPECT_EQ(cut,
              std::string(JsonWriter::MAX_DEPTH, '[') + "null" + std::string(JsonWriter::MAX_DEPTH, ']'));
}

TEST(JsonTest, ParsesNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    // Numbers are compared exactly, so the parser must round to the nearest double. Integers too
    // large for 64 bits are still read as numbers, 1e400 becomes infinity and 1e-400 becomes 0.
    struct Case {
        const char* json;
        double number;
    } cases[] = {
        {"0", 0},
        {"-17", -17},
        {"2147483648", 2147483648.0},
        {"9223372036854775807", 9223372036854775807.0},
        {"12345678901234567890", 12345678901234567890.0},
        {"18446744073709551616", 18446744073709551616.0},
        {"-9223372036854775809", -9223372036854775809.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1E2", 100},
        {"1e+2", 100},
        {"-1.5e-3", -0.0015},
        {"0.30000000000000004", 0.1 + 0.2},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {" 5 ", 5},
    };
    for (const auto& c : cases) {
        auto parsed = Json::parse(c.json);
        ASSERT_TRUE(parsed.ok()) << c.json << ": " << parsed.error();
        EXPECT_TRUE(parsed.value().isNumber()) << c.json;
        EXPECT_EQ(parsed.value().toNumber(), c.number) << c.json;
    }
}

TEST(JsonTest, ParsesTextsAndEscapes) {
    // The escaped pair d83d and de00 must join into one code point, U+1F600, written as four UTF-8
    // bytes. The s suffix keeps the byte after the embedded zero in the expected text.
    struct Case {
        const char* json;
        std::string text;
    } cases[] = {
        {R"("")", ""},
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u4e2d\u6587")", "\xe4\xb8\xad\xe6\x96\x87"},
        {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
        {R"("a\u0000b")", "a\0b"s},
        {"\"\xe4\xb8\xad\"", "\xe4\xb8\xad"},
    };
    for (const auto& c : cases) {
        auto parsed = Json::parse(c.json);
        ASSERT_TRUE(parsed.ok()) << c.json << ": " << parsed.error();
        EXPECT_EQ(parsed.value().stringView(), c.text) << c.json;
    }
}

TEST(JsonTest, TextsOfEveryLengthAroundTheInlineLimitReadWhole) {
    // Short texts are copied a word at a time from the parser's buffer, where
    // the next text follows at once: nothing of it may leak into the value.
    for (size_t n = 0; n <= 40; ++n) {
        // The letter changes with the length, so 27 gives 27 times b, and bytes left over from the
        // previous round would show up. The neighbouring text uses capital Z, which the tested
        // text never contains.
        const std::string text(n, char('a' + n % 26));
        auto parsed =
            Json::parse("[\"" + text + "\",\"ZZZZZZZZZZZZZZZZZZZZ\",{\"" + text + "\":\"" + text + "\"}]");
        ASSERT_TRUE(parsed.ok()) << n;
        EXPECT_EQ(parsed.value()[0].stringView(), text) << n;
        EXPECT_TRUE(parsed.value()[0].strictEquals(Value(text))) << n;
        EXPECT_EQ(parsed.value()[2][text].stringView(), text) << n;
    }
}

TEST(JsonTest, TextsEndingAnywhereBeforeUnreadableMemoryParseAlike) {
    // The parser reads a little past a text that ends well inside its memory
    // page; one that ends near unreadable memory is copied first. Whatever
    // lies past the end (digits here) must not change what is read.
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* map = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(map, MAP_FAILED);
    // With the second page closed to access, reading even one byte past the first page ends the
    // test with a fault.
    ASSERT_EQ(mprotect(static_cast<char*>(map) + page, page, PROT_NONE), 0);
    char* end = static_cast<char*>(map) + page;
    const std::string texts[] = {R"([1,"ab",{"k":2.5},[true,null],"a text longer than sixteen bytes"])", "12",
                                 "-0.5", "true", R"("tail")"};
    for (const std::string& text : texts) {
        const Value expected = Json::parse(text).value();
        // Gap 0 puts the last byte of the text right against the closed page; larger gaps move the
        // text back a byte at a time.
        for (size_t gap = 0; gap < 200; ++gap) {
            char* start = end - gap - text.size();
            // Also overwrites the previous round's text, which lay one byte higher. With sevens
            // behind it, the text 12 would read as 127 or more if the parser ran past its end.
            std::memset(start, '7', gap + text.size());
            std::memcpy(start, text.data(), text.size());
            auto parsed = Json::parse(std::string_view(start, text.size()));
            ASSERT_TRUE(parsed.ok()) << text << " " << gap;
            EXPECT_TRUE(parsed.value().deepEquals(expected)) << text << " " << gap;
        }
    }
    munmap(map, 2 * page);
}

TEST(JsonTest, ParsesStructures) {
    auto parsed = Json::parse(R"( [1, "a", [true, false, null], {"k": {"z": 1, "y": []}}] )");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const Value& v = parsed.value();
    EXPECT_TRUE(v.deepEquals(
        Value::array({1, "a", Value::array({true, false, Value::null()}),
                      Value::object({{"k", Value::object({{"z", 1}, {"y", Value::array()}})}})})));
    // The keys must keep their order in the source, so z stays before y and is not sorted behind
    // it.
    EXPECT_EQ(keysOf(v[3]["k"]), (std::vector<std::string>{"z", "y"}));

    std::vector<uint8_t> bytes = {'[', '7', ']'};
    auto fromBytes = Json::parse(std::span<const uint8_t>(bytes));
    ASSERT_TRUE(fromBytes.ok());
    EXPECT_EQ(fromBytes.value()[0].toInt(), 7);
}

TEST(JsonTest, DuplicateKeysKeepTheFirstPlaceAndTheLastValue) {
    auto small = Json::parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(keysOf(small.value()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(small.value()["a"].toInt(), 3);

    // Past a dozen fields the object looks keys up through its index.
    std::string json = "{";
    for (int i = 0; i < 20; ++i) json += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats two of the twenty keys, so the size must stay 20 and k3 must stay fourth. The 1e400
    // also sends the document through the second pass for numbers simdjson refuses, so merging is
    // checked there.
    json += R"("k3":"again","k19":1e400})";
    auto large = Json::parse(json);
    ASSERT_TRUE(large.ok()) << large.error();
    EXPECT_EQ(large.value().size(), 20u);
    EXPECT_EQ(keysOf(large.value())[3], "k3");
    EXPECT_EQ(large.value()["k3"].stringView(), "again");
    EXPECT_TRUE(std::isinf(large.value()["k19"].toNumber()));
}

// Keys of every length, repeated or only alike: alike keys (the same outer
// bytes) stay apart, repeated ones merge.
TEST(JsonTest, RepeatedKeysMergeAndAlikeKeysStayApart) {
    // Lists the expected keys in order, then one key to look up and its value. The keys price and
    // prize differ only in their fourth byte, and the twelve-letter pair only in its middle four,
    // so comparing length and outer bytes alone would merge them.
    struct Case {
        const char* json;
        std::vector<std::string> keys;
        const char* key;
        int value;
    };
    const Case cases[] = {
        {R"({"":1,"x":2,"":3})", {"", "x"}, "", 3},
        {R"({"abc":1,"aXc":2,"abc":3})", {"abc", "aXc"}, "abc", 3},
        {R"({"price":1,"prize":2})", {"price", "prize"}, "prize", 2},
        {R"({"price":1,"prize":2,"price":4})", {"price", "prize"}, "price", 4},
        {R"({"abcdXXXXwxyz":1,"abcdYYYYwxyz":2})", {"abcdXXXXwxyz", "abcdYYYYwxyz"}, "abcdYYYYwxyz", 2},
        {R"({"abcdXXXXwxyz":1,"abcdYYYYwxyz":2,"abcdXXXXwxyz":5})",
         {"abcdXXXXwxyz", "abcdYYYYwxyz"},
         "abcdXXXXwxyz",
         5},
    };
    for (const Case& c : cases) {
        auto parsed = Json::parse(c.json);
        ASSERT_TRUE(parsed.ok()) << c.json;
        EXPECT_EQ(keysOf(parsed.value()), c.keys) << c.json;
        EXPECT_EQ(parsed.value()[c.key].toInt(), c.value) << c.json;
    }
}

TEST(JsonTest, NumbersSimdjsonRefusesKeepTheirPlaces) {
    // Such documents are read in a second pass that must leave strings alone
    // and put each number back where it stood.
    auto parsed = Json::parse(R"([1e400, "x-1e5 \"2", {"k": 12345678901234567890123, "-3": [0.5, -0]}, 2])");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(Json::stringify(parsed.value()),
              R"([null,"x-1e5 \"2",{"k":1.2345678901234568e+22,"-3":[0.5,0]},2])");
}

TEST(JsonTest, RefusesMalformedInput) {
    // Malformed documents that also hold 1e400 check that the second pass is as strict as the
    // first. The bracket cases are well formed in part, but go past the depth bound; the last one
    // does so by a single level.
    const std::string cases[] = {
        "",
        "   ",
        "[1,2",
        "[1,]",
        "[,1]",
        R"({"a":1,})",
        R"({"a"})",
        R"({a:1})",
        R"({"a":1 "b":2})",
        "[1 2]",
        "1 2",
        R"("abc)",
        R"("\x")",
        R"("\u12")",
        R"("\ud800")",
        R"("\udc00\ud800")",
        "\"\xff\"",
        "\"\xc3\"",
        "\"\xed\xa0\x80\"",
        "\"a\x01\"",
        "'a'",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "0x10",
        "NaN",
        "Infinity",
        "nul",
        "tru",
        "[1e400,]",
        "[1e400, 1.e5]",
        R"({"a":1e400 "b":2})",
        "[1e400] x",
        "[1] [2]",
        "{} {}",
        "[1]]",
        R"({"a":1}})",
        "[[1]",
        R"({"a":{"b":1})",
        "[nul]",
        "[nullx]",
        "[truex]",
        R"({"a":[1,{"b":}]})",
        "[\"a\":1]",
        R"({"a" 1})",
        R"({1:2})",
        brackets(10000),
        std::string(10000, '['),
        brackets(JsonWriter::MAX_DEPTH + 1),
    };
    for (const auto& json : cases) {
        auto parsed = Json::parse(json);
        EXPECT_FALSE(parsed.ok()) << json.substr(0, 40);
        if (!parsed.ok()) {
            EXPECT_FALSE(parsed.error().empty());
            // Bad input must carry a message and a more specific kind than Failed. The input is
            // cut to 40 characters because some cases are thousands of brackets long.
            EXPECT_NE(parsed.kind(), ErrorKind::Failed) << json.substr(0, 40);
        }
    }
}

TEST(JsonTest, RoundTrips) {
    // Text already in the runtime's form comes back byte for byte.
    const std::string canonical[] = {
        R"([1,"a",[2.5,-3,1e+21,1e-7],{"k":"中文","n":null,"t":true,"e":""}])",
        R"({"z":{"y":{"x":[[],{}]}},"a":"\u0000\n\"\\"})",
        "\"\\u001f\x7f\"",
        "12345678901234567000",
        brackets(JsonWriter::MAX_DEPTH),
    };
    for (const auto& json : canonical) {
        auto parsed = Json::parse(json);
        ASSERT_TRUE(parsed.ok()) << json.substr(0, 40) << ": " << parsed.error();
        EXPECT_EQ(Json::stringify(parsed.value()), json);
    }

    // Includes the smallest and the largest finite double. Negative zero is written as 0, so this
    // also needs deepEquals to treat the two zeros as equal.
    Value value = Value::array({-0.0, 5e-324, 1.7976931348623157e308, 0.1, "\xf0\x9f\x98\x80",
                                Value::object({{"", 1}, {"\t", Value::array({Value::null()})}})});
    auto back = Json::parse(Json::stringify(value));
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(back.value().deepEquals(value));
}

TEST(JsonTest, ParsesAgainAfterALargeDocument) {
    // A large document makes the parser give its buffers back; the next parse
    // must still work, with the depth bound in force.
    std::string large = "[";
    // Each round adds one element and the closing part adds the last, giving 600001 elements in
    // about 1.2 MB of text.
    for (int i = 0; i < 600'000; ++i) large += "1,";
    large += "1]";
    auto parsed = Json::parse(large);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value().size(), 600'001u);
    EXPECT_TRUE(Json::parse("[2]").ok());
    // The refusal comes before the last parse, so that parse also shows that a failed document
    // does not spoil the next one.
    EXPECT_FALSE(Json::parse(brackets(JsonWriter::MAX_DEPTH + 1)).ok());
    EXPECT_TRUE(Json::parse(brackets(JsonWriter::MAX_DEPTH)).ok());
}

}  // namespace
}  // namespace rt
