#pragma once

#include <cstdint>

namespace rt {

// A glow around (or, with `inner`, inside) the object's alpha: a drop shadow
// that does not move. `knockout` leaves out the object itself.
struct GlowFilter {
    uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

}  // namespace rt
