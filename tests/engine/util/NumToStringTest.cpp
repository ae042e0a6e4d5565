#include "engine/util/NumToString.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(NumToStringTest, NumeralsByIndex) {
    EXPECT_EQ(NumToString::oneSmall(0), "零");
    EXPECT_EQ(NumToString::oneSmall(10), "十");
    EXPECT_EQ(NumToString::oneSmall(19), "十九");
    EXPECT_EQ(NumToString::one(0), "零");
    EXPECT_EQ(NumToString::one(10), "拾");
    // Outside the tables there is no numeral rather than a stray read.
    EXPECT_EQ(NumToString::one(11), "");
    EXPECT_EQ(NumToString::one(-1), "");
    EXPECT_EQ(NumToString::oneSmall(20), "");
}

TEST(NumToStringTest, BytesToStringPicksTheUnitAndDecimals) {
    struct Case {
        uint32_t n;
        const char* text;
    };
    const Case cases[] = {
        {0, "0b"},
        {1023, "1023b"},
        {1024, "1.000kb"},
        {1536, "1.500kb"},
        // 1.0625 is half-way: rounded up, as the runtime's toFixed does.
        {1088, "1.063kb"},
        {102399, "99.999kb"},
        {102400, "100kb"},
        {1048575, "1023kb"},
        {1048576, "1.000mb"},
        {UINT32_MAX, "4096.000mb"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumToString::bytesToString(c.n), c.text) << c.n;
}

}  // namespace
