#pragma once

#include <array>
#include <string>

// The state of a GPU sprite after its ancestors' states are combined into it:
// where it is in logical scene units, how large, turned by how much, how fast
// its animation runs and what colour factors multiply its texture. Every walk
// of the per-frame pass rewrites it (Sprite3D::addUv); hit tests and code
// that lays 2D things over a sprite read it between passes.
struct StageValue {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees
    double playSpeed = 1;
    std::array<double, 4> rgba{1, 1, 1, 1};  // red, green, blue, alpha

    // "x:10 y:20 scaleX:1 scaleY:1", for the debug log.
    std::string toString() const;
};
