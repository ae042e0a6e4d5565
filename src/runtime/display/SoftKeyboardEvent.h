#pragma once

#include "runtime/display/Event.h"

namespace rt {

class InteractiveObject;

// The on-screen keyboard is opening ("softKeyboardActivating", just before),
// opened or closed. Sent to the object with the focus and bubbling to the
// stage, so a listener on the stage hears every one.
class SoftKeyboardEvent : public Event {
public:
    static constexpr std::string_view SOFT_KEYBOARD_ACTIVATING = "softKeyboardActivating";
    static constexpr std::string_view SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr std::string_view SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    explicit SoftKeyboardEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles) {}
    std::unique_ptr<Event> clone() const override { return cloneAs(*this); }

    InteractiveObject* relatedObject = nullptr;
};

}  // namespace rt
