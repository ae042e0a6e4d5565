#pragma once

#include <cstdint>
#include <span>

#include "runtime/gpu/Types3D.h"

namespace rt::gpu {

// Turns DXT1 and DXT5 blocks into BGRA texels, for drivers without S3TC
// texture compression. The palettes are those of the GL S3TC extension, with
// interpolated values rounded down; the extension leaves that rounding to the
// driver, so a GPU's own decoding may differ from this by one:
// - DXT1 ("compressed", no alpha): four colours when colour 0 > colour 1,
//   else three and black; alpha is always 255.
// - DXT5: the colour block always has four colours; alpha has eight values
//   when alpha 0 > alpha 1, else six plus 0 and 255.
//
// Blocks are in rows from the top; a side that is not a multiple of 4 ends in
// partial blocks whose outer texels are dropped.
class DxtDecoder {
public:
    // False, and nothing written, unless blocks and bgra have exactly the
    // sizes a width x height texture needs (width and height at least 1).
    static bool decode(TextureFormat format, std::span<const uint8_t> blocks, int width, int height,
                       std::span<uint8_t> bgra);
    static bool decodeDxt1(std::span<const uint8_t> blocks, int width, int height, std::span<uint8_t> bgra) {
        return decode(TextureFormat::Compressed, blocks, width, height, bgra);
    }
    static bool decodeDxt5(std::span<const uint8_t> blocks, int width, int height, std::span<uint8_t> bgra) {
        return decode(TextureFormat::CompressedAlpha, blocks, width, height, bgra);
    }
};

}  // namespace rt::gpu
