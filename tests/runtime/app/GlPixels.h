#pragma once

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "runtime/zip/Image.h"

namespace rt::test {

// A colour as 0..255 channels, compared with a tolerance of one step for the
// rounding of blending.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;

    bool near(const Rgba& o) const {
        return std::abs(r - o.r) <= 1 && std::abs(g - o.g) <= 1 && std::abs(b - o.b) <= 1 &&
               std::abs(a - o.a) <= 1;
    }
    friend std::ostream& operator<<(std::ostream& os, const Rgba& c) {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

// Layer `over` (premultiplied) on an opaque `under`, as the window blends.
inline Rgba over(const Rgba& top, const Rgba& under) {
    auto mix = [&](int s, int d) { return s + (d * (255 - top.a) + 127) / 255; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

inline Rgba pixelOf(const Image& image, int x, int y) {
    const uint8_t* p = image.bgra.data() + (size_t(y) * image.width + x) * 4;
    return {p[2], p[1], p[0], p[3]};
}

// A premultiplied BGRA surface of one colour, drawn on by the tests.
struct Surface {
    int width, height;
    std::vector<uint8_t> bytes;

    Surface(int w, int h) : width(w), height(h), bytes(size_t(w) * h * 4, 0) {}
    void fill(int x0, int y0, int w, int h, Rgba premultiplied) {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                uint8_t* p = bytes.data() + (size_t(y) * width + x) * 4;
                p[0] = uint8_t(premultiplied.b);
                p[1] = uint8_t(premultiplied.g);
                p[2] = uint8_t(premultiplied.r);
                p[3] = uint8_t(premultiplied.a);
            }
        }
    }
};

}  // namespace rt::test
