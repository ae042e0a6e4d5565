#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/Rectangle.h"

namespace rt {

// The pixel work of the filters, for the renderer. Every function works in
// place on premultiplied BGRA pixels (Cairo's ARGB32 on a little-endian
// machine), rows `stride` bytes apart. Shadows and glows draw outside the
// object, so the renderer draws the object into a buffer grown by
// expandBounds() and applies the filters to the whole buffer, in list order.
//
// Blur is a box blur run `quality` times (1 to 3), with a box of
// 2 * (int)(blur / 2) + 1 pixels: three runs come close to a Gaussian.
class FilterEffects {
public:
    static void apply(uint8_t* pixels, int width, int height, int stride, const BitmapFilter& filter);
    static void applyColorMatrix(uint8_t* pixels, int width, int height, int stride,
                                 const ColorMatrixFilter& filter);
    static void applyDropShadow(uint8_t* pixels, int width, int height, int stride,
                                const DropShadowFilter& filter);
    static void applyGlow(uint8_t* pixels, int width, int height, int stride, const GlowFilter& filter);

    // The area the filter's output can cover when the object covers `bounds`.
    static Rectangle expandBounds(const Rectangle& bounds, const BitmapFilter& filter);
    static Rectangle expandBounds(const Rectangle& bounds, const std::vector<BitmapFilter>& filters);

    // Blurs one 8-bit plane (width * height, no padding); outside is 0.
    static void boxBlur(std::vector<uint8_t>& plane, int width, int height, int radiusX, int radiusY,
                        int passes);

private:
    struct Shadow {
        uint32_t color;
        double alpha;
        double blurX;
        double blurY;
        double strength;
        int quality;
        bool inner;
        bool knockout;
        bool hideObject;
        int dx;
        int dy;
    };
    static void applyShadow(uint8_t* pixels, int width, int height, int stride, const Shadow& shadow);
};

}  // namespace rt
