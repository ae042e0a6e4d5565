#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

// A display object that can be the target of pointer, touch, key and focus
// events. With mouseEnabled off it is never the target itself: what it draws
// lets the pointer through to what lies below, while interactive children of
// a container still take it.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }
    // Whether focusing this object asks for the on-screen keyboard.
    bool needsSoftKeyboard() const { return needsSoftKeyboard_; }
    void setNeedsSoftKeyboard(bool needs) { needsSoftKeyboard_ = needs; }

    // Whether a press on this object gives it the focus (input text fields).
    virtual bool takesFocusOnPress() const { return false; }

    PickResult pick(const Point& local) override;

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool needsSoftKeyboard_ = false;
};

}  // namespace rt
