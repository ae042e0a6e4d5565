#pragma once

#include <cstdint>
#include <vector>

#include "runtime/input/TextInputFocus.h"

union SDL_Event;

namespace rt {

class Stage;

// Turns SDL's input events into the stage's: mouse buttons, motion and the
// wheel become pointer and wheel events, fingers become touch points with ids
// (the stage also reports the primary one as the pointer), keys become key
// events in the runtime's codes (KeyMap: Esc is the back key, F1 the menu
// key), and typed text goes to the focused field. TextInputFocus, owned
// here, turns SDL's text input on and off with the focus.
//
// Stage pixels are the window's drawable pixels: SDL gives mouse positions
// in window units, so they are scaled by the pixel density, and finger
// positions as fractions of the window, so they are scaled by the drawable
// size. The window tells both through setWindowSize.
//
// SDL mirrors input: a finger also arrives as mouse events (from the touch
// mouse, SDL_TOUCH_MOUSEID) and, when asked, the mouse as a touch device
// (SDL_MOUSE_TOUCHID). The stage already derives the pointer from the
// primary finger, so those copies are dropped and no touch arrives twice.
//
// Only the left button is the pointer, as on the runtime's stage. A finger
// gets an id of its own on the way down, counting up from 1 so that an id is
// never reused for a later touch while events of the old one may be about.
// At most MAX_TOUCHES fingers are followed; further ones are ignored until
// one lifts. The stage must outlive this object.
class SdlInput {
public:
    static constexpr size_t MAX_TOUCHES = 10;

    explicit SdlInput(Stage& stage);

    // The window in SDL's window units and in drawable pixels.
    void setWindowSize(int width, int height, int pixelWidth, int pixelHeight);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }

    // Hands an input event to the stage; false for events that are not input
    // (window, quit, ...) or that are dropped as copies.
    bool handle(const SDL_Event& event);

    size_t fingersDown() const { return fingers_.size(); }
    TextInputFocus& textInput() { return textInput_; }

private:
    struct Finger {
        int64_t device;
        int64_t finger;
        int id;
    };

    bool handleButton(const SDL_Event& event);
    bool handleMotion(const SDL_Event& event);
    bool handleWheel(const SDL_Event& event);
    bool handleFinger(const SDL_Event& event);
    bool handleKey(const SDL_Event& event);
    bool handleText(const SDL_Event& event);
    int fingerId(int64_t device, int64_t finger, bool down);

    Stage& stage_;
    TextInputFocus textInput_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double pixelWidth_ = 1;
    double pixelHeight_ = 1;
    std::vector<Finger> fingers_;
    int nextFingerId_ = 1;
};

}  // namespace rt
