#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

// Vector art with no children and no input of its own: a press on it goes to
// the nearest container that takes input. Hit by what it draws: a fill at
// alpha 0 still catches a tap.
class Shape : public DisplayObject {
public:
    Shape() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
    bool hitTestContent(const Point& local, bool shapeFlag) const override {
        return shapeFlag ? graphics_.hitTest(local) : graphics_.bounds(true).containsPoint(local);
    }

private:
    Graphics graphics_;
};

}  // namespace rt
