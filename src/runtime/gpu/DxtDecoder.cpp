/*
 * Checks the buffer sizes, then walks the blocks in order, unpacks each into a 16-texel scratch
 * array and copies out the part that lies inside the image. A block's colours come from a
 * four-entry palette picked by 2-bit indices. For the alpha format a second palette, picked by
 * 3-bit indices, is then ORed into the top byte of the same texels. No state is kept between
 * calls.
 */
#include "runtime/gpu/DxtDecoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "runtime/gpu/TextureContainer.h"

namespace rt::gpu {

static_assert(std::endian::native == std::endian::little, "texels are stored as little-endian words");

namespace {

// Texels are assembled as little-endian words so one store writes B, G, R, A.
constexpr uint32_t bgra(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return b | (g << 8) | (r << 16) | (a << 24);
}

struct Rgb {
    uint32_t r, g, b;
};

// Repeats each channel's top bits in its low bits, so the full range is reached: 31 becomes 248 |
// 7 = 255, and 0 stays 0.
Rgb expand565(uint16_t c) {
    uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

// The four colours of a colour block, alpha left 0 for DXT5 to fill in.
void colourPalette(const uint8_t* block, bool threeColourMode, uint32_t alpha, uint32_t palette[4]) {
    uint16_t c0 = uint16_t(block[0] | (block[1] << 8));
    uint16_t c1 = uint16_t(block[2] | (block[3] << 8));
    Rgb a = expand565(c0), b = expand565(c1);
    palette[0] = bgra(a.r, a.g, a.b, alpha);
    palette[1] = bgra(b.r, b.g, b.b, alpha);
    // The order of the endpoints selects the mode only for DXT1; equal endpoints there fall into
    // the three-colour branch.
    if (!threeColourMode || c0 > c1) {
        palette[2] = bgra((2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3, alpha);
        palette[3] = bgra((a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3, alpha);
    } else {
        palette[2] = bgra((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, alpha);
        palette[3] = bgra(0, 0, 0, alpha);
    }
}

void alphaPalette(const uint8_t* block, uint32_t alpha[8]) {
    uint32_t a0 = block[0], a1 = block[1];
    alpha[0] = a0;
    alpha[1] = a1;
    if (a0 > a1) {
        // The weights add up to 7: with endpoints 255 and 0, entry 2 is 6 * 255 / 7 = 218.
        for (uint32_t k = 2; k < 8; ++k) alpha[k] = ((8 - k) * a0 + (k - 1) * a1) / 7;
    } else {
        for (uint32_t k = 2; k < 6; ++k) alpha[k] = ((6 - k) * a0 + (k - 1) * a1) / 5;
        alpha[6] = 0;
        alpha[7] = 255;
    }
}

// Decodes one block into 16 texels, row by row.
void decodeBlock(TextureFormat format, const uint8_t* block, uint32_t texels[16]) {
    uint32_t palette[4];
    if (format == TextureFormat::Compressed) {
        colourPalette(block, true, 255, palette);
    } else {
        // The first 8 bytes hold alpha, so colour starts at byte 8. Alpha must be 0 here, because
        // decodeBlock later ORs the real value in.
        colourPalette(block + 8, false, 0, palette);
    }
    const uint8_t* colour = format == TextureFormat::Compressed ? block : block + 8;
    uint32_t indices = uint32_t(colour[4]) | (uint32_t(colour[5]) << 8) | (uint32_t(colour[6]) << 16) |
                       (uint32_t(colour[7]) << 24);
    for (int i = 0; i < 16; ++i) texels[i] = palette[(indices >> (2 * i)) & 3];
    if (format != TextureFormat::CompressedAlpha) return;

    uint32_t alpha[8];
    alphaPalette(block, alpha);
    uint64_t bits = 0;
    // Six bytes give 48 bits, 3 for each texel, with texel 0 in the lowest bits.
    for (int i = 0; i < 6; ++i) bits |= uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i) texels[i] |= alpha[(bits >> (3 * i)) & 7] << 24;
}

}  // namespace

bool DxtDecoder::decode(TextureFormat format, std::span<const uint8_t> blocks, int width, int height,
                        std::span<uint8_t> bgra) {
    if (format == TextureFormat::Bgra || width < 1 || height < 1) return false;
    // The loops below advance through both buffers without further bounds checks, so they depend
    // on these exact sizes.
    if (blocks.size() != TextureContainer::levelSize(format, width, height)) return false;
    if (bgra.size() != size_t(width) * size_t(height) * 4) return false;

    const size_t blockBytes = format == TextureFormat::Compressed ? 8 : 16;
    const int blocksWide = (width + 3) / 4;
    const int blocksHigh = (height + 3) / 4;
    const uint8_t* block = blocks.data();
    uint32_t texels[16];
    for (int by = 0; by < blocksHigh; ++by) {
        // At the bottom and right edges only the texels inside the image are copied: a width of 6
        // makes two blocks, the second with 2 columns.
        const int rows = std::min(4, height - by * 4);
        for (int bx = 0; bx < blocksWide; ++bx, block += blockBytes) {
            decodeBlock(format, block, texels);
            const int columns = std::min(4, width - bx * 4);
            for (int row = 0; row < rows; ++row) {
                uint8_t* out = bgra.data() + ((size_t(by) * 4 + row) * width + size_t(bx) * 4) * 4;
                std::memcpy(out, texels + row * 4, size_t(columns) * 4);
            }
        }
    }
    return true;
}

}  // namespace rt::gpu
