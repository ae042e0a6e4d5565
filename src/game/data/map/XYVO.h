#pragma once

#include <cstdint>

// Where the camera stands in one scene: its centre in world pixels and the
// region and cell of that centre. The map model keeps one per scene for the
// whole process, so going back to a scene finds the camera where it was.
struct XYVO {
    double centerX = 0;
    double centerY = 0;
    int32_t regX = 0;
    int32_t regY = 0;
    int32_t tileX = 0;
    int32_t tileY = 0;
};
