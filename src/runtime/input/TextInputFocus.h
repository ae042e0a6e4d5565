#pragma once

#include "runtime/display/Rectangle.h"
#include "runtime/value/Object.h"

namespace rt {

class Event;
class InteractiveObject;
class Stage;

// Follows the stage's focus for typing. While an object that takes text holds
// it (an input text field, or anything that asks for the on-screen keyboard)
// SDL's text input is on, with the field's place given to the input method;
// otherwise it is off, so keys typed over the game never turn into text.
//
// The soft-keyboard events ("softKeyboardActivate" and
// "softKeyboardDeactivate") are raised only where an on-screen keyboard
// really shows: SDL reports one on phones and tablets, never on a desktop
// with a physical keyboard. forceSoftKeyboard pretends there is one, so tests
// and a desktop run can exercise the screens' keyboard handling; the pretend
// keyboard covers the lower part of the stage (softKeyboardRect).
//
// Focus changes are heard on the stage as they happen; once per frame the
// focus is checked again, because an object that leaves the stage loses the
// focus without any event. The stage must outlive this object.
class TextInputFocus : public Object {
public:
    // Share of the stage height the pretend keyboard covers.
    static constexpr double FORCED_KEYBOARD_SHARE = 0.4;

    explicit TextInputFocus(Stage& stage);
    ~TextInputFocus() override;
    TextInputFocus(const TextInputFocus&) = delete;
    TextInputFocus& operator=(const TextInputFocus&) = delete;

    void setForceSoftKeyboard(bool force);
    bool forceSoftKeyboard() const { return force_; }
    // Stage pixels per window unit, to place the input method's window.
    void setPixelDensity(double scaleX, double scaleY);

    bool textInputOn() const { return textInput_; }
    bool softKeyboardShown() const { return shown_; }
    // Where the keyboard covers the stage, in stage pixels; empty while none shows.
    Rectangle softKeyboardRect() const;

    // Brings text input and the keyboard in line with the focus now.
    void update();

private:
    void onFocusChange(Event& event);
    bool keyboardAvailable() const;
    static bool takesText(const InteractiveObject* object);
    void placeInputMethod(const InteractiveObject& field);

    Stage& stage_;
    bool force_ = false;
    bool textInput_ = false;
    bool shown_ = false;
    const InteractiveObject* lastFocus_ = nullptr;
    double scaleX_ = 1;
    double scaleY_ = 1;
};

}  // namespace rt
