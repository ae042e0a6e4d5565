#include "runtime/input/TextInputFocus.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/FocusEvent.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

// A field far off the window (or with a broken transform) still gives the
// input method a number it can hold.
int windowUnits(double v) {
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(v, -1e6, 1e6));
}

}  // namespace

TextInputFocus::TextInputFocus(Stage& stage) : stage_(stage) {
    stage_.addEventListener(FocusEvent::FOCUS_IN, eventListener(this, &TextInputFocus::onFocusChange));
    stage_.addEventListener(FocusEvent::FOCUS_OUT, eventListener(this, &TextInputFocus::onFocusChange));
    stage_.addEventListener(Event::ENTER_FRAME, eventListener(this, &TextInputFocus::onFocusChange));
    // SDL starts with text input on; over the game it must be off until a
    // field asks for it.
    SDL_StopTextInput();
    update();
}

TextInputFocus::~TextInputFocus() {
    stage_.removeEventListener(FocusEvent::FOCUS_IN, eventListener(this, &TextInputFocus::onFocusChange));
    stage_.removeEventListener(FocusEvent::FOCUS_OUT, eventListener(this, &TextInputFocus::onFocusChange));
    stage_.removeEventListener(Event::ENTER_FRAME, eventListener(this, &TextInputFocus::onFocusChange));
    if (textInput_) SDL_StopTextInput();
}

void TextInputFocus::setForceSoftKeyboard(bool force) {
    force_ = force;
    update();
}

void TextInputFocus::setPixelDensity(double scaleX, double scaleY) {
    if (scaleX > 0 && scaleY > 0) {
        scaleX_ = scaleX;
        scaleY_ = scaleY;
    }
}

Rectangle TextInputFocus::softKeyboardRect() const {
    if (!shown_) return {};
    const double height = std::round(stage_.stageHeight() * FORCED_KEYBOARD_SHARE);
    return {0, stage_.stageHeight() - height, stage_.stageWidth(), height};
}

void TextInputFocus::onFocusChange(Event&) {
    update();
}

bool TextInputFocus::keyboardAvailable() const {
    return force_ || SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

bool TextInputFocus::takesText(const InteractiveObject* object) {
    return object && (object->takesFocusOnPress() || object->needsSoftKeyboard());
}

void TextInputFocus::update() {
    const InteractiveObject* focus = stage_.focus();
    const bool wantsText = takesText(focus);
    if (wantsText != textInput_) {
        textInput_ = wantsText;
        if (wantsText) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    if (wantsText && focus != lastFocus_) placeInputMethod(*focus);
    lastFocus_ = focus;

    const bool show = wantsText && keyboardAvailable();
    if (show == shown_) return;
    // Set before the event goes out: a listener that moves the focus comes
    // back here and must see the keyboard as it now is.
    shown_ = show;
    stage_.injectSoftKeyboard(show, softKeyboardRect());
}

void TextInputFocus::placeInputMethod(const InteractiveObject& field) {
    Rectangle r = field.getBounds(nullptr);
    SDL_Rect rect{windowUnits(std::floor(r.x / scaleX_)), windowUnits(std::floor(r.y / scaleY_)),
                  windowUnits(std::ceil(r.width / scaleX_)), windowUnits(std::ceil(r.height / scaleY_))};
    SDL_SetTextInputRect(&rect);
}

}  // namespace rt
