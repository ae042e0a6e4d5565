/*
 * Round-trips byte strings through the base64 and hex codecs, pins a known output of each, and
 * checks that broken text yields no result.
 */
#include "devserver/ByteText.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(ByteTextTest, Base64AndHexRoundTrip) {
    for (size_t n = 0; n < 8; ++n) {
        std::vector<uint8_t> bytes;
        // The cast wraps: 0xF0 is 240, then 277 becomes 21, so high and low bytes both occur.
        for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(0xF0 + i * 37));
        auto base64 = ByteText::fromBase64(ByteText::toBase64(bytes));
        ASSERT_TRUE(base64) << n;
        EXPECT_EQ(*base64, bytes);
        auto hex = ByteText::fromHex(ByteText::toHex(bytes));
        ASSERT_TRUE(hex);
        EXPECT_EQ(*hex, bytes);
    }
    EXPECT_EQ(ByteText::toBase64(std::vector<uint8_t>{'M', 'a'}), "TWE=");
    EXPECT_EQ(ByteText::toHex(std::vector<uint8_t>{0x04, 0x4A}), "044a");
}

TEST(ByteTextTest, RefusesBrokenText) {
    // "AB=C" pads in the middle; "A" and "AAAAA" leave a lone character.
    for (const char* text : {"A", "AB=C", "A*BC", "AAAAA"}) EXPECT_FALSE(ByteText::fromBase64(text)) << text;
    for (const char* text : {"0", "0g", "0 1", "abc"}) EXPECT_FALSE(ByteText::fromHex(text)) << text;
}

}  // namespace
}  // namespace devserver
