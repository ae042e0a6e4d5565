#pragma once

#include <cstdint>

namespace rt {

// The runtime's colour transform: each channel becomes
// channel * multiplier + offset (offsets in 0..255 units). A display object's
// alpha is its alphaMultiplier. Colours of the children are transformed by
// their own transform and then by every ancestor's.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm),
          greenMultiplier(gm),
          blueMultiplier(bm),
          alphaMultiplier(am),
          redOffset(ro),
          greenOffset(go),
          blueOffset(bo),
          alphaOffset(ao) {}

    // Applies second after this one: the result is second(this(colour)).
    void concat(const ColorTransform& second);
    // The RGB of the offsets; setting it makes every colour that one colour.
    uint32_t color() const;
    void setColor(uint32_t rgb);
    // Transforms one unpremultiplied 0xAARRGGBB colour, clamping each channel.
    uint32_t apply(uint32_t argb) const;
    bool isIdentity() const { return *this == ColorTransform(); }

    bool operator==(const ColorTransform& o) const = default;
};

}  // namespace rt
