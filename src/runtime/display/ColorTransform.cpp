/*
 * Composes colour transforms and applies them to packed ARGB colours, working in doubles until a
 * channel is rounded and clamped to a byte.
 */
#include "runtime/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

uint32_t channel(double v) {
    return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

void ColorTransform::concat(const ColorTransform& s) {
    // With x * 0.5 + 10 followed by x * 2 + 5, the offset becomes 10 * 2 + 5 = 25 and the
    // multiplier 1. Offsets come before multipliers so that a transform can be concatenated with
    // itself.
    redOffset = redOffset * s.redMultiplier + s.redOffset;
    greenOffset = greenOffset * s.greenMultiplier + s.greenOffset;
    blueOffset = blueOffset * s.blueMultiplier + s.blueOffset;
    alphaOffset = alphaOffset * s.alphaMultiplier + s.alphaOffset;
    redMultiplier *= s.redMultiplier;
    greenMultiplier *= s.greenMultiplier;
    blueMultiplier *= s.blueMultiplier;
    alphaMultiplier *= s.alphaMultiplier;
}

uint32_t ColorTransform::color() const {
    return channel(redOffset) << 16 | channel(greenOffset) << 8 | channel(blueOffset);
}

void ColorTransform::setColor(uint32_t rgb) {
    // Zero multipliers drop the incoming colour; alpha keeps its multiplier and offset.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

uint32_t ColorTransform::apply(uint32_t argb) const {
    uint32_t a = channel(((argb >> 24) & 0xFF) * alphaMultiplier + alphaOffset);
    uint32_t r = channel(((argb >> 16) & 0xFF) * redMultiplier + redOffset);
    uint32_t g = channel(((argb >> 8) & 0xFF) * greenMultiplier + greenOffset);
    uint32_t b = channel((argb & 0xFF) * blueMultiplier + blueOffset);
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace rt
