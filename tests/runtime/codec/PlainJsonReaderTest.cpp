#include "runtime/codec/PlainJsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/codec/Json.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {
namespace {

// What the reader gives for text, read where it lies (unpadded) and from a
// padded buffer; the two must agree.
bool readBoth(const std::string& text, Value& out) {
    Value unpadded;
    const bool read = PlainJsonReader::read(text, false, unpadded);
    ByteArray bytes(std::vector<uint8_t>(text.begin(), text.end()));
    bytes.pad();
    Value padded;
    EXPECT_EQ(PlainJsonReader::read(bytes.text(), true, padded), read) << text;
    EXPECT_TRUE(padded.deepEquals(unpadded)) << text;
    out = unpadded;
    return read;
}

TEST(PlainJsonReaderTest, ReadsPlainDocumentsToTheirValues) {
    Value v;
    ASSERT_TRUE(readBoth(R"( [0, 7,-3,1234567,12345678,"","中文😀é",[true,false,null],{"b":{},"a":[]}] )", v));
    EXPECT_TRUE(v.deepEquals(
        Value::array({0, 7, -3, 1234567, 12345678, "", "中文😀é", Value::array({true, false, Value::null()}),
                      Value::object({{"b", Value::object()}, {"a", Value::array()}})})));
    // Runs of CJK characters of every length, ending at the quote or at other text.
    std::string run;
    for (int n = 0; n < 7; ++n, run += "剑") {
        for (const std::string& text : {run, run + "a", "é" + run + "😀"}) {
            ASSERT_TRUE(readBoth("[\"" + text + "\"]", v)) << text;
            EXPECT_EQ(v[0].stringView(), text);
        }
    }
    // A repeated key keeps its first place and the last value.
    ASSERT_TRUE(readBoth(R"({"a":1,"b":2,"a":[3]})", v));
    EXPECT_EQ(v.asObject()->entries().front().first, "a");
    EXPECT_EQ(v["a"][0].toInt(), 3);
    EXPECT_EQ(v.size(), 2u);
}

// Every number the reader takes is the double simdjson gives: whole numbers
// of every length it reads, on both sides of the eight-byte word, and
// decimals that convert exactly.
TEST(PlainJsonReaderTest, NumbersAreTheCorrectlyRoundedDoubles) {
    std::vector<std::string> numbers = {
        "0",    "-7",   "0.5",   "-0.0", "1.25e2", "1E-3", "0.1", "123.456", "9007199254740993",
        "4.35", "1e22", "17e-22"};
    std::string digits;
    for (int n = 1; n <= 18; ++n) {
        digits += char('0' + n % 10);
        numbers.push_back(digits);
        numbers.push_back("-" + digits);
    }
    for (const std::string& number : numbers) {
        for (const std::string& text : {"[" + number + "]", "[" + number + ",1]", "{\"k\":" + number + "}"}) {
            Value v;
            ASSERT_TRUE(readBoth(text, v)) << text;
            const Value& read = v.isArray() ? v[0] : v["k"];
            EXPECT_EQ(read.toNumber(), std::stod(number)) << text;
            EXPECT_EQ(std::signbit(read.toNumber()), number[0] == '-') << text;
        }
    }
}

// What it declines, Json::parse still reads or refuses through simdjson.
TEST(PlainJsonReaderTest, DeclinesWhatItDoesNotReadItself) {
    const std::string cases[] = {
        R"(["a\nb"])",
        R"(["\u4e2d"])",
        R"("text")",
        "1",
        "true",
        "[-0]",
        "[1e400]",
        "[0.1e-30]",
        "[1e-300]",
        "[12345678901234567890]",
        "[1234567890123456789]",
        "[0.12345678901234567890]",
        "[\"\xff\"]",
        "[\"\xed\xa0\x80\"]",
        "[\"\xc3\"]",
        "[\"a\x01\"]",
        "[\"中\xed\xa0\x80\"]",
        "[\"中文\xe4\xb8\"]",
        "[\"中文\xe0\x80\xaf\"]",
        std::string(65, '[') + std::string(65, ']'),
        "[1,]",
        "[01]",
        "[1] x",
        "[tru]",
        R"({"a" 1})",
        "[",
        "[1 2]",
        "[-]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[nullx]",
        "\xef\xbb\xbf[1]",
        "[1]\x0b",
    };
    for (const std::string& text : cases) {
        Value v;
        EXPECT_FALSE(readBoth(text, v)) << text;
        EXPECT_TRUE(v.isUndefined()) << text;
    }
    // Declined documents still parse to their values.
    EXPECT_EQ(Json::parse(R"(["a\nb"])").value()[0].stringView(), "a\nb");
    EXPECT_EQ(Json::parse("[-0]").value()[0].toNumber(), 0);
    EXPECT_TRUE(std::isinf(Json::parse("[1e400]").value()[0].toNumber()));
    EXPECT_FALSE(Json::parse("[01]").ok());
}

}  // namespace
}  // namespace rt
