/*
 * Feeds hand-made SDL events to SdlInput and compares what the stage dispatches with expected
 * lines of text. Small builders fill in the SDL structures, and the InputWorld fixture connects a
 * stage, a box and the translator, then logs mouse and touch events in order. Key and text tests
 * add their own listeners, because the shared log does not cover them. The result of handle() is
 * checked as well: false means that the event was not taken as input.
 */
#include "runtime/input/SdlInput.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextEvent.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/input/KeyMap.h"
#include "runtime/loop/RunLoop.h"

// SDL events built by hand and fed to the translator, checked by what the
// stage dispatches. The window is 400 x 300 units drawn at 800 x 600 pixels
// (a pixel density of 2), so stage positions are twice the window's.
namespace rt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Positions are in window units. The mouse argument names the source device, and SDL_TOUCH_MOUSEID
// there marks a mouse event that SDL made from a finger.
SDL_Event button(bool down, int x, int y, uint8_t which = SDL_BUTTON_LEFT, uint32_t mouse = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = mouse;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y, uint32_t mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The pointer position travels inside the wheel event, so no motion event has to come first.
SDL_Event wheel(int y, int atX, int atY, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.mouseX = atX;
    e.wheel.mouseY = atY;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// SDL gives finger positions as fractions of the window, so 0.25, 0.25 lands at 200,150 on the 800
// x 600 stage. The default device is just an id other than SDL_MOUSE_TOUCHID.
SDL_Event finger(uint32_t type, int64_t id, float x, float y, int64_t device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Modifiers travel with each key event, so a shifted letter needs no separate press of the shift
// key.
SDL_Event key(bool down, SDL_Keycode sym, uint16_t mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // One byte less than the array is copied, and the event starts zeroed, so the text stays
    // terminated even when it is cut.
    std::strncpy(e.text.text, typed, sizeof e.text.text - 1);
    return e;
}

// The format has to take exactly two doubles. With %g whole numbers print without decimals, which
// keeps the expected lines short.
std::string fmt(const char* format, double a, double b) {
    char line[64];
    std::snprintf(line, sizeof line, format, a, b);
    return line;
}

// A stage of 800 x 600 pixels with a box (its own name) in the middle that
// records what reaches the stage, in one line per event.
struct InputWorld : ::testing::Test {
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
    // Declared after the stage and therefore destroyed before it, since the translator dispatches
    // to that stage.
    std::unique_ptr<SdlInput> input;
    std::vector<std::string> log;

    InputWorld() {
        // The run loop is one shared instance, so it is reset before the stage is built.
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        stage = std::make_shared<Stage>(800, 600);
        box->setName("box");
        box->graphics().beginFill(0xFF0000);
        box->graphics().drawRect(0, 0, 200, 200);
        // The box covers 300 to 500 across and 200 to 400 down, so the window point 200,150 hits
        // its centre at 400,300.
        box->setX(300);
        box->setY(200);
        stage->addChild(box);
        input = std::make_unique<SdlInput>(*stage);
        input->setWindowSize(400, 300, 800, 600);
        for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP,
                          MouseEvent::CLICK, MouseEvent::MOUSE_WHEEL}) {
            // Listening on the stage catches events aimed at the box as well as those on the empty
            // stage around it.
            stage->addEventListener(type, eventListener([this](Event& e) { logMouse(e); }));
        }
        for (auto type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END}) {
            stage->addEventListener(type, eventListener([this](Event& e) { logTouch(e); }));
        }
    }

    void logMouse(Event& e) {
        auto* m = e.as<MouseEvent>();
        std::string line = e.type() + fmt(" %g,%g", m->stageX, m->stageY);
        // The delta is added only when it is not zero, so lines for presses and moves end after
        // the position.
        if (m->delta) line += " " + std::to_string(m->delta);
        log.push_back(line);
    }
    // A line such as "touchBegin #1p 400,300" holds the touch id, a p for the primary touch and
    // the stage position.
    void logTouch(Event& e) {
        auto* t = e.as<TouchEvent>();
        log.push_back(e.type() + " #" + std::to_string(t->touchPointID) +
                      (t->isPrimaryTouchPoint ? "p" : "") + fmt(" %g,%g", t->stageX, t->stageY));
    }
    // Drops the results of handle(); tests that care whether an event was taken call handle()
    // themselves.
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input->handle(e);
    }
};

using SdlInputTest = InputWorld;

TEST_F(SdlInputTest, MouseIsScaledByThePixelDensity) {
    feed({button(true, 200, 150), motion(210, 160), button(false, 210, 160)});
    EXPECT_THAT(log,
                ElementsAre("mouseDown 400,300", "mouseMove 420,320", "mouseUp 420,320", "click 420,320"));
}

TEST_F(SdlInputTest, OnlyTheLeftButtonIsThePointer) {
    EXPECT_FALSE(input->handle(button(true, 10, 10, SDL_BUTTON_RIGHT)));
    EXPECT_FALSE(input->handle(button(false, 10, 10, SDL_BUTTON_MIDDLE)));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SdlInputTest, FingersGetIdsAndThePrimaryOneIsAlsoThePointer) {
    stage->setTouchPointMode(true);
    // Touch ids count up from 1 whatever SDL's finger ids are. The second finger sends touch
    // events only, and it does not become primary when the first one lifts. Finger 501 is primary
    // again at the end because no other finger is down by then.
    feed({finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 502, 0.25f, 0.25f),
          finger(SDL_FINGERMOTION, 502, 0.25f, 0.5f), finger(SDL_FINGERUP, 501, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 502, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 501, 0.75f, 0.75f)});
    EXPECT_THAT(log,
                ElementsAre("touchBegin #1p 400,300", "mouseDown 400,300",  //
                            "touchBegin #2 200,150",                        //
                            "touchMove #2 200,300",                         //
                            "touchEnd #1p 400,300", "mouseUp 400,300", "click 400,300", "touchEnd #2 200,300",
                            // A finger that comes back later is a new touch with a new id.
                            "touchBegin #3p 600,450", "mouseDown 600,450"));
    EXPECT_EQ(input->fingersDown(), 1u);
}

TEST_F(SdlInputTest, NoTouchArrivesTwice) {
    // SDL repeats a finger as the touch mouse, and the mouse as a touch device.
    stage->setTouchPointMode(true);
    // The button and motion events here carry the touch mouse's id, so they add nothing to what
    // the finger already sent.
    feed({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), button(true, 200, 150, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          motion(200, 150, SDL_TOUCH_MOUSEID), button(false, 200, 150, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    // This is the reverse case: the real mouse at 10,10 gives stage position 20,20, and the finger
    // that copies it is dropped, even in touch point mode.
    feed({button(true, 10, 10), finger(SDL_FINGERDOWN, 1, 0.025f, 0.033f, SDL_MOUSE_TOUCHID),
          finger(SDL_FINGERUP, 1, 0.025f, 0.033f, SDL_MOUSE_TOUCHID), button(false, 10, 10)});
    EXPECT_THAT(log, ElementsAre("touchBegin #1p 400,300", "mouseDown 400,300", "touchEnd #1p 400,300",
                                 "mouseUp 400,300", "click 400,300",  //
                                 "mouseDown 20,20", "mouseUp 20,20", "click 20,20"));
}

TEST_F(SdlInputTest, OutOfTouchPointModeAFingerIsOnlyThePointer) {
    // The second finger leaves no trace in the log, but both are gone from the count once they
    // lift.
    feed({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
          finger(SDL_FINGERUP, 2, 0.1f, 0.1f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    EXPECT_THAT(log, ElementsAre("mouseDown 400,300", "mouseUp 400,300", "click 400,300"));
    EXPECT_EQ(input->fingersDown(), 0u);
}

TEST_F(SdlInputTest, FingersBeyondTheLimitAndUnknownFingersAreIgnored) {
    // A finger that never went down has no touch to end or move, so both events are refused.
    EXPECT_FALSE(input->handle(finger(SDL_FINGERUP, 99, 0.5f, 0.5f)));
    EXPECT_FALSE(input->handle(finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f)));
    // Takes up the full number of touches, with SDL finger id 0 as a valid id among them.
    for (int64_t i = 0; i < int64_t(SdlInput::MAX_TOUCHES); ++i) {
        EXPECT_TRUE(input->handle(finger(SDL_FINGERDOWN, i, 0.1f, 0.1f)));
    }
    EXPECT_FALSE(input->handle(finger(SDL_FINGERDOWN, 100, 0.1f, 0.1f)));
    EXPECT_FALSE(input->handle(finger(SDL_FINGERDOWN, 101, NAN, 0.1f)));
    EXPECT_EQ(input->fingersDown(), SdlInput::MAX_TOUCHES);
    // Lifting one finger frees its place, so finger 100, refused above, is now accepted.
    input->handle(finger(SDL_FINGERUP, 0, 0.1f, 0.1f));
    EXPECT_TRUE(input->handle(finger(SDL_FINGERDOWN, 100, 0.1f, 0.1f)));
}

TEST_F(SdlInputTest, WheelStepsAtTheMouse) {
    // A flipped wheel reports the opposite sign, so 1 becomes -1. The position is doubled as for
    // the mouse, from 10,20 to 20,40.
    feed({wheel(2, 200, 150), wheel(1, 10, 20, true)});
    EXPECT_FALSE(input->handle(wheel(0, 10, 20)));  // a sideways scroll
    EXPECT_THAT(log, ElementsAre("mouseWheel 400,300 2", "mouseWheel 20,40 -1"));
}

// One key press and the codes expected from it; a charCode of 0 means that the key gives no
// character.
struct KeyCase {
    SDL_Keycode sym;
    uint16_t mod;
    uint32_t keyCode;
    uint32_t charCode;
};

TEST_F(SdlInputTest, KeysInTheRuntimesCodes) {
    // Letters keep the key code of the capital, and only charCode follows the case: shift and caps
    // lock each give a capital, and together they cancel out. Function keys from F2 count on from
    // 111, so F12 is 123, while F1 is the menu key. Keypad digits start at 96, so keypad 3 is 99
    // but still types '3'.
    const KeyCase cases[] = {
        {SDLK_ESCAPE, 0, KeyMap::BACK, 0},
        {SDLK_AC_BACK, 0, KeyMap::BACK, 0},
        {SDLK_F1, 0, KeyMap::MENU, 0},
        {SDLK_a, 0, 65, 'a'},
        {SDLK_a, KMOD_LSHIFT, 65, 'A'},
        {SDLK_z, KMOD_CAPS, 90, 'Z'},
        {SDLK_z, KMOD_CAPS | KMOD_RSHIFT, 90, 'z'},
        {SDLK_7, 0, 55, '7'},
        {SDLK_7, KMOD_LSHIFT, 55, 0},
        {SDLK_KP_3, 0, 99, '3'},
        {SDLK_RETURN, 0, 13, 13},
        {SDLK_BACKSPACE, 0, 8, 8},
        {SDLK_DELETE, 0, 46, 127},
        {SDLK_SPACE, 0, 32, ' '},
        {SDLK_LEFT, 0, 37, 0},
        {SDLK_DOWN, 0, 40, 0},
        {SDLK_F2, 0, 113, 0},
        {SDLK_F12, 0, 123, 0},
        {SDLK_COMMA, 0, 188, ','},
        {SDLK_LCTRL, KMOD_LCTRL, 17, 0},
    };
    std::vector<KeyboardEvent> seen;
    stage->addEventListener(KeyboardEvent::KEY_DOWN,
                            eventListener([&](Event& e) { seen.push_back(*e.as<KeyboardEvent>()); }));
    for (const KeyCase& c : cases) {
        seen.clear();
        EXPECT_TRUE(input->handle(key(true, c.sym, c.mod))) << SDL_GetKeyName(c.sym);
        ASSERT_EQ(seen.size(), 1u) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(seen[0].keyCode, c.keyCode) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(seen[0].charCode, c.charCode) << SDL_GetKeyName(c.sym);
        // KMOD_SHIFT and KMOD_CTRL each cover the left and right keys. Caps lock belongs to
        // neither, so it changes the character without setting shiftKey.
        EXPECT_EQ(seen[0].shiftKey, (c.mod & KMOD_SHIFT) != 0);
        EXPECT_EQ(seen[0].ctrlKey, (c.mod & KMOD_CTRL) != 0);
    }
}

TEST_F(SdlInputTest, HeldBackKeyIsOnePressButLettersRepeat) {
    std::vector<std::string> keys;
    for (auto type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
        stage->addEventListener(
            type, eventListener([&](Event& e) {
                keys.push_back(e.type() + " " + std::to_string(e.as<KeyboardEvent>()->keyCode));
            }));
    }
    // Escape arrives as the back key, whose repeat is swallowed, while the repeat of x gives a
    // second keyDown 88.
    feed({key(true, SDLK_ESCAPE), key(true, SDLK_ESCAPE, 0, true), key(false, SDLK_ESCAPE), key(true, SDLK_x),
          key(true, SDLK_x, 0, true), key(false, SDLK_x)});
    // A key with no code in the runtime is refused and dispatches nothing.
    EXPECT_FALSE(input->handle(key(true, SDLK_VOLUMEUP)));
    EXPECT_THAT(keys,
                ElementsAre("keyDown 16777238", "keyUp 16777238", "keyDown 88", "keyDown 88", "keyUp 88"));
}

// Takes the focus on a press, as an input text field does.
struct InputBox : Sprite {
    bool takesFocusOnPress() const override { return true; }
};

TEST_F(SdlInputTest, KeysAndTextGoToTheFocusedField) {
    auto field = std::make_shared<InputBox>();
    field->graphics().beginFill(0);
    // The field sits at the stage's origin, so the press at window 5,5, stage 10,10, falls inside
    // it and gives it the focus.
    field->graphics().drawRect(0, 0, 100, 20);
    stage->addChild(field);
    std::vector<std::string> got;
    field->addEventListener(TextEvent::TEXT_INPUT, eventListener([&](Event& e) {
                                got.push_back("text " + e.as<TextEvent>()->text);
                            }));
    field->addEventListener(KeyboardEvent::KEY_DOWN, eventListener([&](Event& e) {
                                got.push_back("key " + std::to_string(e.as<KeyboardEvent>()->keyCode));
                            }));

    EXPECT_TRUE(input->handle(text("lost")));  // no focus yet: nobody hears it
    feed({button(true, 5, 5), button(false, 5, 5)});
    ASSERT_EQ(stage->focus(), field.get());
    // The key press and the text it types are separate events and arrive in the order fed. A text
    // of several bytes comes through whole, as one event.
    feed({key(true, SDLK_a), text("a"), text("\xe4\xbd\xa0\xe5\xa5\xbd")});
    // Empty text is refused and sends no event to the field.
    EXPECT_FALSE(input->handle(text("")));
    EXPECT_THAT(got, ElementsAre("key 65", "text a", "text \xe4\xbd\xa0\xe5\xa5\xbd"));
}

TEST_F(SdlInputTest, NonInputEventsAreLeftAlone) {
    SDL_Event e{};
    // Window and quit events give false and leave the log empty, so the caller can tell that they
    // still need handling.
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(input->handle(e));
    e.type = SDL_QUIT;
    EXPECT_FALSE(input->handle(e));
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace rt
