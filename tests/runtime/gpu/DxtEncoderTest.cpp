/*
 * Encodes generated BGRA images to DXT and checks the result, mostly by decoding it again with
 * DxtDecoder and measuring the largest error per channel. Images that fit the format must come
 * back unchanged, and smooth ramps must stay within a small bound. One test reads the encoded
 * blocks directly, because the order of the endpoints cannot be seen in the decoded texels alone.
 */
#include "runtime/gpu/DxtEncoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "runtime/gpu/DxtDecoder.h"

namespace rt::gpu {
namespace {

// texel(x, y) returns four values in the order blue, green, red, alpha. They are cut to a byte, so
// a generator has to keep its values within 0 to 255.
std::vector<uint8_t> image(int width, int height, auto texel) {
    std::vector<uint8_t> bgra;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto t = texel(x, y);
            bgra.insert(bgra.end(), {uint8_t(t[0]), uint8_t(t[1]), uint8_t(t[2]), uint8_t(t[3])});
        }
    }
    return bgra;
}

std::vector<uint8_t> roundTrip(TextureFormat format, const std::vector<uint8_t>& bgra, int width,
                               int height) {
    std::vector<uint8_t> blocks = DxtEncoder::encode(format, bgra, width, height);
    std::vector<uint8_t> out(bgra.size());
    // A refused encode returns no blocks, which then fails here because the decoder wants the full
    // number.
    EXPECT_TRUE(DxtDecoder::decode(format, blocks, width, height, out));
    return out;
}

int maxError(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int channel) {
    int worst = 0;
    // Starts at the channel's own byte and steps over whole texels: 0 is blue, 1 green, 2 red and
    // 3 alpha. Both buffers must have the same length.
    for (size_t i = size_t(channel); i < a.size(); i += 4) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

TEST(DxtEncoderTest, ColoursThatFitTheFormatComeBackExactly) {
    // Two 565-exact colours per block (red and green, which differ along an
    // axis orthogonal to grey) and alpha 0 or 255: nothing to lose.
    auto texel = [](int x, int y) {
        // A checkerboard, so every block holds both colours, while alpha changes by column and is
        // independent of the colour.
        bool on = ((x ^ y) & 1) != 0;
        return std::array<int, 4>{0, on ? 255 : 0, on ? 0 : 255, (x & 1) ? 255 : 0};
    };
    std::vector<uint8_t> bgra = image(8, 8, texel);
    std::vector<uint8_t> dxt1 = roundTrip(TextureFormat::Compressed, bgra, 8, 8);
    std::vector<uint8_t> dxt5 = roundTrip(TextureFormat::CompressedAlpha, bgra, 8, 8);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(maxError(bgra, dxt1, c), 0) << "channel " << c;
        EXPECT_EQ(maxError(bgra, dxt5, c), 0) << "channel " << c;
    }
    EXPECT_EQ(maxError(bgra, dxt5, 3), 0);
    for (size_t i = 3; i < dxt1.size(); i += 4) ASSERT_EQ(dxt1[i], 255);  // DXT1 drops alpha
}

TEST(DxtEncoderTest, GradientsStayClose) {
    // A smooth ramp in every channel, across a texture whose sides are not
    // multiples of 4.
    auto texel = [](int x, int y) { return std::array<int, 4>{x * 4, y * 8, 255 - x * 2, 255 - y * 8}; };
    // 30 x 18 needs 8 x 5 blocks, and those at the right and bottom edges are only partly filled.
    // The ramps stay within a byte: the largest green value is 17 * 8 = 136.
    std::vector<uint8_t> bgra = image(30, 18, texel);
    std::vector<uint8_t> dxt5 = roundTrip(TextureFormat::CompressedAlpha, bgra, 30, 18);
    // 565 endpoints chosen apart, then four colours between them: about one
    // 5-bit step of error at worst.
    EXPECT_LE(maxError(bgra, dxt5, 0), 12);
    EXPECT_LE(maxError(bgra, dxt5, 1), 12);
    EXPECT_LE(maxError(bgra, dxt5, 2), 12);
    // Alpha falls by 24 from the first to the last row of a block. Split into sevenths that is a
    // step of about 3.4, hence the tighter bound than for colour.
    EXPECT_LE(maxError(bgra, dxt5, 3), 5);
}

TEST(DxtEncoderTest, Dxt1BlocksNeverUseTheThreeColourMode) {
    // Colours whose endpoints come out in either order.
    auto texel = [](int x, int y) {
        return std::array<int, 4>{(x * 37 + y * 11) % 256, (y * 53) % 256, (x * 91) % 256, 255};
    };
    std::vector<uint8_t> bgra = image(16, 16, texel);
    std::vector<uint8_t> blocks = DxtEncoder::encode(TextureFormat::Compressed, bgra, 16, 16);
    ASSERT_EQ(blocks.size(), 16u * 8);
    for (size_t b = 0; b < blocks.size(); b += 8) {
        uint16_t c0 = uint16_t(blocks[b] | (blocks[b + 1] << 8));
        uint16_t c1 = uint16_t(blocks[b + 2] | (blocks[b + 3] << 8));
        uint32_t indices =
            blocks[b + 4] | (blocks[b + 5] << 8) | (blocks[b + 6] << 16) | (uint32_t(blocks[b + 7]) << 24);
        // With c0 <= c1 a DXT1 decoder takes index 3 as black. Index 0 means c0 in both modes, so
        // a block with equal endpoints is still right as long as all its indices are 0.
        EXPECT_TRUE(c0 > c1 || indices == 0) << "block " << b / 8;
    }
}

TEST(DxtEncoderTest, RefusesTexelsOfTheWrongLength) {
    // A 4 x 4 image takes 64 bytes, so 60 are refused, and the empty vector is the sign of it.
    EXPECT_TRUE(DxtEncoder::encode(TextureFormat::Compressed, std::vector<uint8_t>(60), 4, 4).empty());
    EXPECT_TRUE(DxtEncoder::encode(TextureFormat::Compressed, {}, 0, 0).empty());
}

}  // namespace
}  // namespace rt::gpu
