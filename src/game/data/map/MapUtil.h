#pragma once

#include <cstdint>

#include "runtime/display/Point.h"

// Conversions between world pixels, the isometric cells buildings stand on,
// the regions the world is cut into and a point's place inside its region.
//
// World pixels grow right and down from the top-left corner of region (0, 0).
// Cells are 64 x 32; raising a cell's first index moves its centre by
// (-32, +16), raising the second by (+32, +16). Regions are 3072 x 2048.
//
// Every conversion to whole numbers uses one rounding rule: a value of 0 or
// more is cut toward zero, a value below 0 has 1 taken off first, so a whole
// negative number goes one lower (-1 gives -2). Stored building layouts and
// region seams were made with that rule, so it is kept exactly.
class MapUtil {
public:
    struct GridPoint {
        int32_t x = 0;
        int32_t y = 0;
        bool operator==(const GridPoint&) const = default;
    };

    static constexpr int TILE_WIDTH_HALF = 32;
    static constexpr int TILE_HEIGHT_HALF = 16;
    static constexpr int REG_WIDTH = 3072;
    static constexpr int REG_HEIGHT = 2048;

    // The cell holding the pixel.
    static GridPoint pointToGrid(double tx, double ty);
    // The pixel at the cell's centre; pointToGrid gives the cell back.
    static rt::Point gridToPoint(int32_t gx, int32_t gy);
    // The region holding the pixel.
    static GridPoint WPointToReg(double tx, double ty);
    // The pixel's place in its region, in (0, 3072] x (0, 2048]: a point on a
    // region boundary belongs to the far edge of the region before it.
    static rt::Point WPointToLPoint(double tx, double ty);

    // The rounding rule above, saturated to the int range (a value that is
    // not a number gives 0), since world points can come from the server.
    static int32_t round(double value);
};
