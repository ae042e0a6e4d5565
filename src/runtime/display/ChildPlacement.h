#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"

namespace rt {

class DisplayObject;

// One child of one timeline frame: what to make, under which instance name,
// where. `symbol` names what the factory makes (a skin class name, say):
// a placement with the same name and symbol as one on the frame before
// continues that frame's instance instead of making a new one.
struct ChildPlacement {
    std::string name;
    std::string symbol;
    std::function<std::shared_ptr<DisplayObject>()> factory;
    Matrix matrix;
    ColorTransform colorTransform;
};

}  // namespace rt
