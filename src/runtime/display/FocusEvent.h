#pragma once

#include "runtime/display/Event.h"

namespace rt {

class InteractiveObject;

// The focus moved: "focusOut" on the object that lost it, then "focusIn" on
// the one that got it; relatedObject is the other one (null when there is none).
class FocusEvent : public Event {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles) {}
    std::unique_ptr<Event> clone() const override { return cloneAs(*this); }

    InteractiveObject* relatedObject = nullptr;
};

}  // namespace rt
