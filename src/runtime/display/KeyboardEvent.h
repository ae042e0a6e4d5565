#pragma once

#include <cstdint>

#include "runtime/display/Event.h"

namespace rt {

// A key press or release, sent to the object with the focus (or the stage).
// keyCode is the runtime's key code (the back key is 16777238, the menu key
// 16777234); charCode the character typed, 0 for keys without one.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    explicit KeyboardEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles, true) {}
    std::unique_ptr<Event> clone() const override { return cloneAs(*this); }

    uint32_t keyCode = 0;
    uint32_t charCode = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
};

}  // namespace rt
