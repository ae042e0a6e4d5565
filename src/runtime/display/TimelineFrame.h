#pragma once

#include <string>
#include <vector>

#include "runtime/display/ChildPlacement.h"

namespace rt {

// One frame of a timeline: its children from back to front, an optional
// label, and whether the clip stops when it reaches the frame.
struct TimelineFrame {
    std::vector<ChildPlacement> children;
    std::string label;
    bool stop = false;
};

}  // namespace rt
