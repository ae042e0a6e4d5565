#pragma once

#include <cstdint>

namespace rt {

// Pixels someone else owns, as the 2D renderer leaves them: premultiplied
// alpha, each pixel the bytes B, G, R, A (Cairo's ARGB32 on a little-endian
// machine, and BitmapData's words), rows from the top, stride bytes apart.
struct SurfaceView {
    const uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    bool empty() const {
        return !data || width <= 0 || height <= 0 || int64_t(stride) < int64_t(width) * 4 || stride % 4 != 0;
    }
};

}  // namespace rt
