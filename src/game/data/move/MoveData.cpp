#include "game/data/move/MoveData.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int ANGLE_STEP = 15;
// Each facing tries its own angle, then 15, 30, ... 90 degrees either side.
constexpr int SPREAD = 6;

// Base angles in degrees, clockwise on the screen from facing right.
constexpr struct {
    int dir;
    int angle;
} BASES[] = {{6, 0}, {3, 45}, {2, 90}, {1, 135}, {4, 180}, {7, 225}, {8, 270}, {9, 315}};

rt::Point stepAt(int degrees) {
    const double a = ((degrees % 360 + 360) % 360) * std::numbers::pi / 180;
    return {MoveData::A * std::cos(a), MoveData::B * std::sin(a)};
}

}  // namespace

void MoveData::init() {
    dirInfo = {};
    for (const auto& base : BASES) {
        auto info = std::make_shared<DirInfo>();
        info->dir = base.dir;
        info->pointList.push_back(stepAt(base.angle));
        // At each distance the clockwise-lower angle goes first.
        for (int k = 1; k <= SPREAD; ++k) {
            info->pointList.push_back(stepAt(base.angle - k * ANGLE_STEP));
            info->pointList.push_back(stepAt(base.angle + k * ANGLE_STEP));
        }
        dirInfo[base.dir] = std::move(info);
    }
}

// Sectors of pi/4 around the eight facings; a vector on a boundary takes the
// facing clockwise from it on the screen.
int MoveData::toDir(double dx, double dy) {
    const double a = std::atan2(dy, dx);
    constexpr double s = std::numbers::pi / 8;
    if (a >= 0) {
        if (a < s) return 6;
        if (a < 3 * s) return 3;
        if (a < 5 * s) return 2;
        if (a < 7 * s) return 1;
        return 4;
    }
    if (a < -7 * s) return 4;
    if (a < -5 * s) return 7;
    if (a < -3 * s) return 8;
    if (a < -s) return 9;
    return 6;
}
