/*
 * Decodes hand-made DXT blocks and compares the texels with palettes worked out by hand. The
 * blocks come from the builders in DxtBlocks.h, and the decode() helper turns the output bytes
 * into printable texels. The tests cover the palettes of both formats, the order and cutting of
 * blocks in larger or odd-sized textures, and the refusal of sizes that do not match.
 */
#include "runtime/gpu/DxtDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "DxtBlocks.h"

namespace rt::gpu {
namespace {

using test::cycling;
using test::dxt1Block;
using test::dxt5Block;

// In 565 form red has the top five bits, green the middle six and blue the low five. As numbers
// WHITE > RED > GREEN > BLUE > BLACK, and the order of the two endpoints selects the DXT1 mode.
constexpr uint16_t RED = 0xF800, GREEN = 0x07E0, BLUE = 0x001F, WHITE = 0xFFFF, BLACK = 0x0000;

// The members stand in the byte order of the decoded output. They are ints so that a failed
// comparison prints numbers and not characters.
struct Bgra {
    int b, g, r, a;
    bool operator==(const Bgra&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Bgra& t) {
    return os << "(b " << t.b << " g " << t.g << " r " << t.r << " a " << t.a << ")";
}

std::vector<Bgra> decode(TextureFormat format, const std::vector<uint8_t>& blocks, int width, int height) {
    // The 0xEE filling makes texels the decoder left out visible as 238 in the comparisons.
    std::vector<uint8_t> out(size_t(width) * height * 4, 0xEE);
    EXPECT_TRUE(DxtDecoder::decode(format, blocks, width, height, out));
    std::vector<Bgra> texels;
    for (size_t i = 0; i < out.size(); i += 4) texels.push_back({out[i], out[i + 1], out[i + 2], out[i + 3]});
    return texels;
}

TEST(DxtDecoderTest, Dxt1PalettesOfBothModes) {
    struct Case {
        const char* name;
        uint16_t c0, c1;
        std::array<Bgra, 4> palette;
    } cases[] = {
        // c0 > c1: four colours, thirds rounded down.
        {"red over blue",
         RED,
         BLUE,
         {{{0, 0, 255, 255}, {255, 0, 0, 255}, {85, 0, 170, 255}, {170, 0, 85, 255}}}},
        {"white over black",
         WHITE,
         BLACK,
         {{{255, 255, 255, 255}, {0, 0, 0, 255}, {170, 170, 170, 255}, {85, 85, 85, 255}}}},
        // c0 <= c1: three colours and opaque black ("compressed" has no alpha).
        {"blue under red",
         BLUE,
         RED,
         {{{255, 0, 0, 255}, {0, 0, 255, 255}, {127, 0, 127, 255}, {0, 0, 0, 255}}}},
        {"equal", GREEN, GREEN, {{{0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}, {0, 0, 0, 255}}}},
        // 5 and 6 bits widen by repeating their top bits: 16 -> 132, 32 -> 130.
        {"mid grey",
         0x8410,
         BLACK,
         {{{132, 130, 132, 255}, {0, 0, 0, 255}, {88, 86, 88, 255}, {44, 43, 44, 255}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cycling through 0 to 3 puts all four palette entries into every row of the block. For
        // mid grey the endpoints are widened before mixing: green 32 becomes 130, and two thirds
        // of it is 86, rounded down.
        std::vector<Bgra> texels = decode(TextureFormat::Compressed, dxt1Block(c.c0, c.c1, cycling(4)), 4, 4);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(texels[i], c.palette[i % 4]) << "texel " << i;
    }
}

// With a0 > a1 the six values between are sevenths: (6 * 224 + 0) / 7 = 192. Otherwise four values
// are fifths, (4 * 0 + 200) / 5 = 40, and the last two entries are fixed at 0 and 255.
TEST(DxtDecoderTest, Dxt5AlphaPalettesAndFourColourBlock) {
    struct Case {
        const char* name;
        uint8_t a0, a1;
        std::array<int, 8> alphas;
    } cases[] = {
        {"eight values", 224, 0, {224, 0, 192, 160, 128, 96, 64, 32}},
        {"six values, 0 and 255", 0, 200, {0, 200, 40, 80, 120, 160, 0, 255}},
        {"rounded down", 255, 0, {255, 0, 218, 182, 145, 109, 72, 36}},
    };
    // Blue below red in the colour block: DXT5 still takes four colours.
    const std::array<Bgra, 4> colours = {{{255, 0, 0, 0}, {0, 0, 255, 0}, {170, 0, 85, 0}, {85, 0, 170, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bgra> texels = decode(TextureFormat::CompressedAlpha,
                                          dxt5Block(c.a0, c.a1, cycling(8), BLUE, RED, cycling(4)), 4, 4);
        for (int i = 0; i < 16; ++i) {
            Bgra expected = colours[i % 4];
            // The colour table holds 0 for alpha as a placeholder. Colour repeats every 4 texels
            // and alpha every 8, so the two index fields are told apart.
            expected.a = c.alphas[i % 8];
            EXPECT_EQ(texels[i], expected) << "texel " << i;
        }
    }
}

TEST(DxtDecoderTest, BlocksRunInRowsAndEdgeBlocksAreCut) {
    // A 6 x 5 texture has 2 x 2 blocks; each block is one flat colour.
    std::vector<uint8_t> blocks;
    for (uint16_t colour : {RED, GREEN, BLUE, WHITE}) {
        // The empty index list is all zeros, so every texel takes the first endpoint and the block
        // is flat.
        std::vector<uint8_t> b = dxt1Block(colour, BLACK, {});
        blocks.insert(blocks.end(), b.begin(), b.end());
    }
    std::vector<Bgra> texels = decode(TextureFormat::Compressed, blocks, 6, 5);
    auto at = [&](int x, int y) { return texels[size_t(y) * 6 + x]; };
    EXPECT_EQ(at(0, 0), (Bgra{0, 0, 255, 255}));
    EXPECT_EQ(at(5, 0), (Bgra{0, 255, 0, 255}));
    EXPECT_EQ(at(0, 4), (Bgra{255, 0, 0, 255}));
    EXPECT_EQ(at(5, 4), (Bgra{255, 255, 255, 255}));

    // A 2 x 2 texture takes the top-left texels of its one block.
    std::vector<Bgra> small = decode(TextureFormat::Compressed, dxt1Block(WHITE, BLACK, cycling(4)), 2, 2);
    EXPECT_EQ(small[1], (Bgra{0, 0, 0, 255}));        // texel 1 of the block
    EXPECT_EQ(small[2], (Bgra{255, 255, 255, 255}));  // texel 4: the next block row
}

TEST(DxtDecoderTest, RefusesMismatchedSizesWithoutWriting) {
    std::vector<uint8_t> block = dxt1Block(WHITE, BLACK, {});
    std::vector<uint8_t> out(4 * 4 * 4, 0xEE);
    EXPECT_FALSE(DxtDecoder::decode(TextureFormat::Compressed, block, 8, 4, out));       // needs 2 blocks
    EXPECT_FALSE(DxtDecoder::decode(TextureFormat::CompressedAlpha, block, 4, 4, out));  // needs 16 bytes
    // The 4 x 4 output needs 64 bytes and gets 60.
    EXPECT_FALSE(DxtDecoder::decode(TextureFormat::Compressed, block, 4, 4, std::span(out).first(60)));
    EXPECT_FALSE(DxtDecoder::decode(TextureFormat::Compressed, block, 0, 4, out));
    // Eight bytes in and out are the right amount for 1 x 2 BGRA texels, so the format alone is
    // the reason for the refusal.
    EXPECT_FALSE(DxtDecoder::decode(TextureFormat::Bgra, block, 1, 2, std::span(out).first(8)));
    for (uint8_t b : out) ASSERT_EQ(b, 0xEE);
}

}  // namespace
}  // namespace rt::gpu
