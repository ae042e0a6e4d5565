#pragma once

#include <cstdint>

namespace rt {

// A shadow of the object's alpha: moved `distance` pixels along `angle`
// (degrees, 0 to the right, 90 down), blurred, multiplied by `strength` and
// painted in `color` at `alpha`. `inner` puts the shadow inside the shape's
// edges; `knockout` leaves out the object itself; `hideObject` draws the
// shadow alone. `quality` is the number of blur passes.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    bool operator==(const DropShadowFilter&) const = default;
};

}  // namespace rt
