/*
 * Checks the dynamic Value type: its conversions between text, numbers and booleans, tolerant
 * access, shared containers, native references and equality. Copying a Value that holds a
 * container copies a reference, so changes through one copy show in the others. Equality with ==
 * compares containers by identity, while deepEquals compares their contents.
 */
#include "runtime/value/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/value/ByteArray.h"
#include "runtime/value/Conversions.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {
namespace {

TEST(ValueTest, TextToNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {" 12 ", 12},
        {"0x1A", 26},
        {"0X1a", 26},
        {"", 0},
        {"   ", 0},
        {"1e3", 1000},
        {"-2.5", -2.5},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"\t\n42\r", 42},
        {"1e400", INFINITY},
        {"-Infinity", -INFINITY},
        {"\xE3\x80\x80"
         "3",
         3},
        {"1e-400", 0},
    };
    // Surrounding whitespace is skipped, including the ideographic space U+3000, whose bytes are a
    // separate literal so that the digit 3 does not join the hex escape. Values too large become
    // infinity and values too small become 0.
    for (const auto& c : cases) EXPECT_EQ(stringToNumber(c.text), c.expected) << '"' << c.text << '"';
    // The whole text must form a number, so trailing letters give NaN instead of a partial result.
    // Hex takes no sign, and Infinity is case-sensitive.
    for (const char* bad : {"abc", "12px", "0x", "0xG", "1e", "-0x10", ".", "e5", "1 2", "infinity"}) {
        EXPECT_TRUE(std::isnan(stringToNumber(bad))) << bad;
    }
}

TEST(ValueTest, ToInt32Wraps) {
    struct Case {
        double in;
        int32_t out;
    } cases[] = {
        {4294967297.0, 1}, {-1.5, -1},    {1.9, 1},  {2147483648.0, -2147483648}, {-2147483649.0, 2147483647},
        {NAN, 0},          {INFINITY, 0}, {-0.0, 0}, {1e20, 1661992960},
    };
    // The fraction is dropped, then the value wraps modulo 2^32 into the signed range: 4294967297
    // is 2^32 + 1 and gives 1, while -2147483649 + 2^32 gives 2147483647. NaN and infinity give 0.
    for (const auto& c : cases) EXPECT_EQ(Value(c.in).toInt(), c.out) << c.in;
    EXPECT_EQ(Value(-1).toUint(), 4294967295u);
    EXPECT_EQ(Value("4294967297").toInt(), 1);
}

TEST(ValueTest, Truthiness) {
    EXPECT_FALSE(Value("").toBool());
    // Text is judged by having characters, not by its numeric value, so "0" is true. Containers
    // below are true even when empty.
    EXPECT_TRUE(Value("0").toBool());
    EXPECT_FALSE(Value(NAN).toBool());
    EXPECT_FALSE(Value(0).toBool());
    EXPECT_FALSE(Value().toBool());
    EXPECT_FALSE(Value::null().toBool());
    EXPECT_TRUE(Value::array().toBool());
    EXPECT_TRUE(Value::object().toBool());
}

TEST(ValueTest, NumberToText) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {123456789012.0, "123456789012"},
        {-0.0, "0"},
        {1.0 / 3, "0.3333333333333333"},
        {1.5, "1.5"},
        {-42, "-42"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {1e20, "100000000000000000000"},
        {123e18, "123000000000000000000"},
        {2.5e25, "2.5e+25"},
        {NAN, "NaN"},
        {-INFINITY, "-Infinity"},
        {9007199254740993.0, "9007199254740992"},
        {5e-324, "5e-324"},
    };
    // The output is the shortest digits that read back as the same double. Exponents start at 1e21
    // and below 0.000001. The literal 9007199254740993 is 2^53 + 1, which a double cannot hold, so
    // it has become 9007199254740992 before conversion.
    for (const auto& c : cases) EXPECT_EQ(Value(c.in).toString(), c.out);
}

TEST(ValueTest, ConversionsOfOtherKinds) {
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value::null().toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    // Undefined and null elements join as empty text, although on their own they print their
    // names.
    EXPECT_EQ(Value::array({1, Value(), "a", Value::null()}).toString(), "1,,a,");
    EXPECT_EQ(Value::object().toString(), "[object Object]");
    EXPECT_EQ(Value::null().toNumber(), 0);
    EXPECT_EQ(Value(true).toNumber(), 1);
    // An array converts through its text: [5] becomes "5" and then 5.
    EXPECT_EQ(Value::array({5}).toNumber(), 5);
    EXPECT_EQ(Value::array().toNumber(), 0);
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_TRUE(std::isnan(Value::object().toNumber()));
}

TEST(ValueTest, AccessNeverFails) {
    Value n(3);
    EXPECT_TRUE(n[0].isUndefined());
    EXPECT_TRUE(n["k"].isUndefined());
    // A missed lookup yields undefined, which can be indexed again, so a chain needs no checks
    // between its steps.
    EXPECT_TRUE(n[0][1]["x"].isUndefined());
    Value a = Value::array({1, 2});
    EXPECT_TRUE(a[2].isUndefined());
    EXPECT_TRUE(a[-1].isUndefined());
    EXPECT_TRUE(a["length"].isUndefined());
    n.set("k", 1);  // ignored on a number
    n.push(1);
    EXPECT_EQ(n.size(), 0u);
}

TEST(ValueTest, ContainersAreSharedByReference) {
    Value a = Value::array();
    Value alias = a;
    alias.push("x");
    // Setting index 3 on a one-element array grows it to four and leaves 1 and 2 undefined.
    alias.set(3, 9);
    EXPECT_EQ(a.size(), 4u);
    EXPECT_TRUE(a[1].isUndefined());
    EXPECT_EQ(a[3].toInt(), 9);

    Value o = Value::object({{"b", 1}, {"a", 2}});
    Value other = o;
    other.set("c", 3);
    // Overwriting a key keeps its place, so b stays the first entry.
    other.set("b", 4);
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o.asObject()->entries()[0].first, "b");
    EXPECT_EQ(o["b"].toInt(), 4);
    EXPECT_TRUE(o == other);
    EXPECT_FALSE(o == Value::object({{"b", 4}, {"a", 2}, {"c", 3}}));
    EXPECT_TRUE(o.deepEquals(Value::object({{"b", 4}, {"a", 2}, {"c", 3}})));

    auto bytes = std::make_shared<ByteArray>();
    Value b(bytes);
    // The byte is written after b was made and still shows, since both hold the same ByteArray.
    bytes->writeU8(7);
    EXPECT_EQ(b.asBytes()->length(), 1u);
}

TEST(ValueTest, LargeObjectsKeepOrderAndLookups) {
    Value o = Value::object();
    for (int i = 0; i < 40; ++i) o.set("k" + std::to_string(i), i);
    // Removing k5 moves the later entries up by one, so their lookups must follow: k39 goes from
    // place 39 to 38. Setting k5 again appends it at the end.
    o.asObject()->remove("k5");
    o.set("k5", 100);
    EXPECT_EQ(o.size(), 40u);
    EXPECT_EQ(o["k39"].toInt(), 39);
    EXPECT_EQ(o["k5"].toInt(), 100);
    EXPECT_EQ(o.asObject()->entries().back().first, "k5");
    EXPECT_FALSE(o.has("k40"));
}

// A minimal native type, derived from Object so that a Value can hold it.
struct Thing : Object {
    int n = 5;
};

TEST(ValueTest, NativeReferences) {
    auto t = std::make_shared<Thing>();
    Value v(t);
    EXPECT_TRUE(v.isNative());
    EXPECT_EQ(v.native<Thing>()->n, 5);
    // Asking for a type the object does not have gives null, not a miscast pointer.
    EXPECT_EQ(v.native<ByteArray>(), nullptr);
    EXPECT_TRUE(v == Value(t));
    EXPECT_TRUE(v.toBool());
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST(ValueTest, DeepEqualityEndsOnCycles) {
    Value a = Value::array(), b = Value::array();
    a.push(a);
    b.push(b);
    // Each array contains itself, so a plain recursive comparison would not end; the expected
    // answer for such a pair is false.
    EXPECT_FALSE(a.deepEquals(b));
    a.asArray()->items.clear();  // break the cycles so nothing leaks
    b.asArray()->items.clear();
    // Equal long texts from separate literals must compare by content. The 15- and 16-byte texts
    // below check both sides of the fifteen-byte length.
    EXPECT_TRUE(Value("a long text of more than fifteen bytes")
                    .deepEquals(Value("a long text of more than fifteen bytes")));
    EXPECT_TRUE(Value("short") == Value(std::string("short")));
    EXPECT_EQ(Value("exactly15bytes!").stringView(), "exactly15bytes!");
    EXPECT_EQ(Value("sixteen bytes!!!").toString(), "sixteen bytes!!!");
}

}  // namespace
}  // namespace rt
