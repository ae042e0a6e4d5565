#pragma once

#include <cstdint>

#include "runtime/display/ColorTransform.h"
#include "runtime/zip/Image.h"

namespace rt {

// Pixel work at the edges of the renderer. Cairo's ARGB32 buffers hold
// premultiplied B, G, R, A bytes (on a little-endian machine); rt::Image
// holds straight-alpha B, G, R, A. Rows are `stride` bytes apart.
class SurfacePixels {
public:
    // Straight-alpha copy of a premultiplied buffer.
    static Image toImage(const uint8_t* pixels, int width, int height, int stride);
    // Premultiplied copy of a straight-alpha image into a buffer of the same size.
    static void fromImage(const Image& image, uint8_t* pixels, int stride);
    // Transforms every drawn (not fully transparent) pixel in place, through
    // straight colours as the runtime defines the transform.
    static void applyColorTransform(uint8_t* pixels, int width, int height, int stride,
                                    const ColorTransform& transform);
};

}  // namespace rt
