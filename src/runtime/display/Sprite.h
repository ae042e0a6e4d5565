#pragma once

#include <optional>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace rt {

// A container with vector art of its own, drawn below its children. It can be
// dragged with the pointer: startDrag() makes the stage move it with every
// pointer move until stopDrag(), keeping the grab offset (or centring it on
// the pointer) and inside the bounds, given in the parent's space.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

    // Only while on the stage; a new drag replaces the previous one.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();

protected:
    Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
    bool hitTestContent(const Point& local, bool shapeFlag) const override {
        return shapeFlag ? graphics_.hitTest(local) : graphics_.bounds(true).containsPoint(local);
    }

private:
    Graphics graphics_;
    bool buttonMode_ = false;
};

}  // namespace rt
