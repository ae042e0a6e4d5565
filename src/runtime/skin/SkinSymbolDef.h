#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/skin/SkinChildDef.h"

namespace rt {

// One frame of a clip symbol: its label, its stop flag and the parts that
// exist on it alone.
struct SkinFrameDef {
    std::string label;
    bool stop = false;
    std::vector<SkinChildDef> children;
};

// A sprite or clip symbol as its library wrote it. A sprite has exactly one
// frame. `base` names the code class the registry makes it as ("TouchBtn"),
// empty for a plain Sprite or MovieClip.
struct SkinSymbolDef {
    std::string className;
    std::string base;
    bool clip = false;
    int line = 0;
    // Parts on every frame, or on the frames their ranges name.
    std::vector<SkinChildDef> children;
    std::vector<SkinFrameDef> frames;
    // Every class its instances name, nested symbols included, with the line
    // naming it: the edges the cycle check follows.
    std::vector<std::pair<std::string, int>> references;
};

}  // namespace rt
