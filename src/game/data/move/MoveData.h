#pragma once

#include <array>
#include <memory>

#include "game/data/move/DirInfo.h"

// The one walking speed of the world and the rule that turns a movement into
// one of eight facings.
//
// Walking is elliptic, faster across the screen than up and down: a walk at
// angle a moves (A cos a, B sin a) pixels per millisecond. Facings are keypad
// directions with y pointing down (1 down-left, 2 down, 3 down-right, 4 left,
// 6 right, 7 up-left, 8 up, 9 up-right); 5 means none and toDir never gives it.
//
//     int facing = MoveData::toDir(next.x - x, next.y - y);
//     const DirInfo& pad = *MoveData::dirInfo[facing];  // slots 0 and 5 are empty
class MoveData {
public:
    static constexpr double A = 0.22;
    static constexpr double B = 0.17;

    // Indexed by facing; slots 0 and 5 stay empty.
    static inline std::array<std::shared_ptr<DirInfo>, 10> dirInfo;

    // Builds dirInfo. Called at every login.
    static void init();
    // The facing of the vector (dx, dy); (0, 0) faces right.
    static int toDir(double dx, double dy);
};
