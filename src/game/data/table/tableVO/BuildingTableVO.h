#pragma once

#include <cstdint>

#include "runtime/value/Object.h"

// How one building art id is drawn and what kind of building it is. One row
// is shared by every cell that uses its id and never changes once the table
// is in.
class BuildingTableVO : public rt::Object {
public:
    // Puts the building on the scene's top layer, above every role.
    static constexpr int TOP_LAYER = 10;

    int32_t layer = 0;
    // The building type; 0 is scenery that ignores taps.
    int32_t type = 0;
    // The picture is animated.
    bool isPlayer = false;
};
