/*
 * Sorts SDL events by type and passes each to the stage in drawable pixels and runtime key codes.
 * Mouse positions are multiplied by the pixel density, finger positions by the drawable size, and
 * both come from setWindowSize. Fingers also go through a table that keeps one id per touch from
 * press to lift.
 */
#include "runtime/input/SdlInput.h"

#include <SDL2/SDL_events.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "runtime/display/Stage.h"
#include "runtime/input/KeyMap.h"

namespace rt {

// Until setWindowSize is called, the stage size stands in for the drawable size and the density is
// 1.
SdlInput::SdlInput(Stage& stage)
    : stage_(stage), textInput_(stage), pixelWidth_(stage.stageWidth()), pixelHeight_(stage.stageHeight()) {
    fingers_.reserve(MAX_TOUCHES);
}

void SdlInput::setWindowSize(int width, int height, int pixelWidth, int pixelHeight) {
    // A size below 1 is refused whole, which keeps the earlier scales and avoids dividing by zero.
    // With a window 800 wide and 1600 drawable pixels, scaleX_ becomes 2 and a mouse x of 100
    // lands at 200.
    if (width < 1 || height < 1 || pixelWidth < 1 || pixelHeight < 1) return;
    scaleX_ = double(pixelWidth) / width;
    scaleY_ = double(pixelHeight) / height;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    textInput_.setPixelDensity(scaleX_, scaleY_);
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleButton(event);
        case SDL_MOUSEMOTION:
            return handleMotion(event);
        case SDL_MOUSEWHEEL:
            return handleWheel(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKey(event);
        case SDL_TEXTINPUT:
            return handleText(event);
        default:
            return false;
    }
}

bool SdlInput::handleButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
    stage_.injectPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                         b.x * scaleX_, b.y * scaleY_);
    return true;
}

bool SdlInput::handleMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& m = event.motion;
    if (m.which == SDL_TOUCH_MOUSEID) return false;
    stage_.injectPointer(PointerPhase::Move, m.x * scaleX_, m.y * scaleY_);
    return true;
}

bool SdlInput::handleWheel(const SDL_Event& event) {
    const SDL_MouseWheelEvent& w = event.wheel;
    // A purely sideways scroll has y 0 and is not passed on.
    if (w.which == SDL_TOUCH_MOUSEID || w.y == 0) return false;
    // Positive is away from the user on both sides, unless the system flips it.
    const int delta = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
    stage_.injectWheel(w.mouseX * scaleX_, w.mouseY * scaleY_, delta);
    return true;
}

bool SdlInput::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return false;
    // Tested before fingerId, so a press without a usable position takes up no id.
    if (!std::isfinite(f.x) || !std::isfinite(f.y)) return false;
    const bool down = event.type == SDL_FINGERDOWN;
    const int id = fingerId(f.touchId, f.fingerId, down);
    if (id == 0) return false;
    const PointerPhase phase = down                         ? PointerPhase::Down
                               : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                            : PointerPhase::Move;
    // The entry goes before the stage is told, so fingersDown() no longer counts this finger
    // during injectTouch. The id was copied out above and is still good.
    if (phase == PointerPhase::Up) {
        std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; });
    }
    stage_.injectTouch(phase, id, f.x * pixelWidth_, f.y * pixelHeight_);
    return true;
}

// Returns 0 for a finger that is not followed. Device and finger are compared together, as two
// devices may use the same finger number.
int SdlInput::fingerId(int64_t device, int64_t finger, bool down) {
    for (const Finger& known : fingers_) {
        if (known.device == device && known.finger == finger) return known.id;
    }
    // Only a press can add a finger. One ignored because the table was full stays ignored while it
    // moves, even after another lifts, until it is pressed again.
    if (!down || fingers_.size() >= MAX_TOUCHES) return 0;
    const int id = nextFingerId_;
    // Starts again at 1 instead of overflowing, and skips 0 because that means "not followed".
    nextFingerId_ = nextFingerId_ == INT32_MAX ? 1 : nextFingerId_ + 1;
    fingers_.push_back({device, finger, id});
    return id;
}

bool SdlInput::handleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const uint32_t code = KeyMap::keyCode(key.sym);
    if (code == 0) return false;
    // A held phone key means one press: back twice would close two screens.
    if (event.key.repeat && (code == KeyMap::BACK || code == KeyMap::MENU)) return true;
    const bool down = event.type == SDL_KEYDOWN;
    const uint16_t mod = key.mod;
    stage_.injectKey(down, code, KeyMap::charCode(key.sym, mod), (mod & KMOD_SHIFT) != 0,
                     (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0);
    return true;
}

bool SdlInput::handleText(const SDL_Event& event) {
    const char* text = event.text.text;
    // The length is capped at the size of SDL's array, so the read can't run past it. The view
    // points into the event and is good only as long as the event is.
    const std::string_view typed(text, strnlen(text, sizeof event.text.text));
    if (typed.empty()) return false;
    stage_.injectText(typed);
    return true;
}

}  // namespace rt
