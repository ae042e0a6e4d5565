#include "runtime/render/SurfacePixels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rt {

namespace {

constexpr int B = 0, G = 1, R = 2, A = 3;

uint8_t unpremultiplied(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

uint8_t premultiplied(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((c * a + 127) / 255);
}

// channel * multiplier + offset for every byte value; NaN from outside counts as 0.
std::array<uint8_t, 256> channelTable(double multiplier, double offset) {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v) {
        double out = v * multiplier + offset;
        t[v] = out > 0 ? static_cast<uint8_t>(std::min(255.0, std::round(out))) : 0;
    }
    return t;
}

}  // namespace

Image SurfacePixels::toImage(const uint8_t* pixels, int width, int height, int stride) {
    Image image;
    if (!pixels || width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.bgra.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = pixels + static_cast<size_t>(y) * stride;
        uint8_t* d = image.bgra.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, s += 4, d += 4) {
            uint8_t a = s[A];
            d[A] = a;
            if (a == 0) {
                d[B] = d[G] = d[R] = 0;
            } else if (a == 255) {
                d[B] = s[B], d[G] = s[G], d[R] = s[R];
            } else {
                d[B] = unpremultiplied(s[B], a), d[G] = unpremultiplied(s[G], a),
                d[R] = unpremultiplied(s[R], a);
            }
        }
    }
    return image;
}

void SurfacePixels::fromImage(const Image& image, uint8_t* pixels, int stride) {
    if (image.bgra.size() < static_cast<size_t>(image.width) * image.height * 4) return;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* s = image.bgra.data() + static_cast<size_t>(y) * image.width * 4;
        uint8_t* d = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < image.width; ++x, s += 4, d += 4) {
            uint8_t a = s[A];
            d[A] = a;
            d[B] = premultiplied(s[B], a), d[G] = premultiplied(s[G], a), d[R] = premultiplied(s[R], a);
        }
    }
}

void SurfacePixels::applyColorTransform(uint8_t* pixels, int width, int height, int stride,
                                        const ColorTransform& t) {
    const auto red = channelTable(t.redMultiplier, t.redOffset);
    const auto green = channelTable(t.greenMultiplier, t.greenOffset);
    const auto blue = channelTable(t.blueMultiplier, t.blueOffset);
    const auto alpha = channelTable(t.alphaMultiplier, t.alphaOffset);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, p += 4) {
            uint8_t a = p[A];
            if (a == 0) continue;
            uint8_t na = alpha[a];
            p[R] = premultiplied(red[unpremultiplied(p[R], a)], na);
            p[G] = premultiplied(green[unpremultiplied(p[G], a)], na);
            p[B] = premultiplied(blue[unpremultiplied(p[B], a)], na);
            p[A] = na;
        }
    }
}

}  // namespace rt
