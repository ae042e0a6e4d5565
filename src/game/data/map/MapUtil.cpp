/*
 * Turns world pixels into cells, regions and places inside a region by plain arithmetic, with
 * every whole-number result passing through round.
 */
#include "game/data/map/MapUtil.h"

#include <cmath>
#include <limits>

int32_t MapUtil::round(double value) {
    if (std::isnan(value)) return 0;
    const double cut = std::trunc(value >= 0 ? value : value - 1);
    // The limits are tested before the cast, because casting a double outside the int range is
    // undefined.
    if (cut >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (cut <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(cut);
}

MapUtil::GridPoint MapUtil::pointToGrid(double tx, double ty) {
    // The half-height shift puts a cell's centre mid-interval: cell (1, 0) is centred at (-32,
    // 16), which gives 1.5 and 0.5 here and is cut to 1 and 0.
    const double y = ty + TILE_HEIGHT_HALF;
    const double half = tx / 2;
    return {round((y - half) / (TILE_HEIGHT_HALF * 2)), round((y + half) / (TILE_HEIGHT_HALF * 2))};
}

rt::Point MapUtil::gridToPoint(int32_t gx, int32_t gy) {
    const double x = (static_cast<double>(gy) - gx) * TILE_WIDTH_HALF;
    const double y = (static_cast<double>(gy) + gx) * TILE_HEIGHT_HALF;
    return {x, y};
}

MapUtil::GridPoint MapUtil::WPointToReg(double tx, double ty) {
    return {round(tx / REG_WIDTH), round(ty / REG_HEIGHT)};
}

rt::Point MapUtil::WPointToLPoint(double tx, double ty) {
    double lx = std::fmod(tx, REG_WIDTH);
    double ly = std::fmod(ty, REG_HEIGHT);
    // fmod keeps the sign of tx: -100 becomes 2972, while 3072 leaves 0 and becomes 3072.
    if (lx <= 0) lx += REG_WIDTH;
    if (ly <= 0) ly += REG_HEIGHT;
    return {lx, ly};
}
