#pragma once

#include <string>

#include "runtime/display/Event.h"

namespace rt {

// Text typed into the object with the focus (UTF-8). Cancelable: a field that
// refuses the text calls preventDefault().
class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";

    explicit TextEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles, true) {}
    std::unique_ptr<Event> clone() const override { return cloneAs(*this); }

    std::string text;
};

}  // namespace rt
