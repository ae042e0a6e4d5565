#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/value/Result.h"
#include "runtime/zip/Image.h"

namespace rt {

// PNG to and from BGRA bitmaps (libpng's simplified interface, which keeps its
// error jumps inside libpng). Every colour type, bit depth and interlace is
// read into straight-alpha BGRA; 16-bit files without colour-space chunks are
// taken as sRGB, as image tools write them.
//
// The header's size is checked against maxPixels before the bitmap is
// allocated, so a small file claiming a huge image costs nothing.
class Png {
public:
    static constexpr int64_t MAX_PIXELS = int64_t{8192} * 8192;

    static Result<Image> decode(std::span<const uint8_t> data, int64_t maxPixels = MAX_PIXELS);
    // An empty answer means the image was not well formed (sizes that do not
    // match its bytes, or no pixels).
    static std::vector<uint8_t> encode(const Image& image);
};

}  // namespace rt
