#pragma once

#include "runtime/display/Event.h"

namespace rt {

// A touch-point event: one finger, told apart from the others by its id. The
// first finger down while no other is down is the primary touch point; the
// stage also reports it as pointer events, so code written for the mouse
// works with one finger.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    explicit TouchEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles) {}
    std::unique_ptr<Event> clone() const override { return cloneAs(*this); }

    int touchPointID = 0;
    bool isPrimaryTouchPoint = false;
    double stageX = 0;
    double stageY = 0;
    double localX = 0;
    double localY = 0;
    double pressure = 1;
};

}  // namespace rt
