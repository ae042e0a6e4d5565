#pragma once

#include "runtime/display/Event.h"

namespace rt {

// A pointer event: press, move, release, click and wheel. Positions are in
// stage pixels and in the coordinates of the target (not of the current
// target: they stay the same while the event bubbles).
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    explicit MouseEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles) {}
    std::unique_ptr<Event> clone() const override { return cloneAs(*this); }

    double stageX = 0;
    double stageY = 0;
    double localX = 0;
    double localY = 0;
    // Wheel steps, positive away from the user.
    int delta = 0;
    bool buttonDown = false;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
};

}  // namespace rt
