#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"

namespace rt {
class Event;
}

// Lifts a form by the height of the on-screen keyboard while it shows and
// puts it back where it stood when the keyboard goes. The keyboard events of
// the form's text fields bubble to its skin. A second "shown" without a
// "hidden" between them (the focus moved to another field) lifts again from
// where the form is, never above maxOffset, and the way back is still to
// the place before the first lift.
//
//     behavior_.setup(skin_, -120);
//     behavior_.start();   // when the form opens; stop() when it closes
//
// The keyboard's height is what the stage says it covers.
class SoftKeyboardBehavior : public rt::Object {
public:
    ~SoftKeyboardBehavior() override;

    void setup(std::shared_ptr<rt::DisplayObject> skin, double maxOffset);
    void start();
    void stop();

    std::shared_ptr<rt::DisplayObject> skin;
    double maxOffset = 0;
    double oldY = 0;
    bool isOne = false;

private:
    void onShown(rt::Event& event);
    void onHidden(rt::Event& event);

    bool listening_ = false;
};
