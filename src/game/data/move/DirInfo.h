#pragma once

#include <vector>

#include "runtime/display/Point.h"

// One direction of the direction pad: its facing and the 13 step vectors a
// pad step tries in turn (pixels per millisecond), nearest the facing first.
struct DirInfo {
    int dir = 5;
    std::vector<rt::Point> pointList;
};
