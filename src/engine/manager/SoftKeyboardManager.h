#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/display/EventDispatcher.h"

struct StageValue;
class StageValueTween;

namespace rt {
class Event;
}

// Keeps the text field the player types into above the on-screen keyboard.
// When the keyboard opens over a focused text field whose lower edge is
// below the middle of the screen, the whole UI root, and the GPU scene with
// it, slides up until that edge sits at the middle; when the keyboard closes,
// or the focus leaves text fields, both slide back to 0. Slides take 300 ms
// on QvTween, so a later slide replaces one still running.
//
//     SoftKeyboardManager::start(stage, ViewManager::ALL_LAYER, &Qv3D::STAGE_VALUE);
//
// While a keyboard is up the focus is checked once per frame: a new text
// field is lifted where it now stands, anything else closes. The runtime
// raises the keyboard events only where a keyboard really shows, so on a
// desktop none of this runs.
//
// The stage, the UI root and the stage value live for the whole process;
// start keeps the root and a pointer to the stage value.
class SoftKeyboardManager {
public:
    static constexpr int TWEEN_MS = 300;

    static void start(rt::Stage& stage, std::shared_ptr<rt::DisplayObjectContainer> main,
                      StageValue* main3D = nullptr);

    // The text field that had the focus when the lift was last computed.
    static std::shared_ptr<rt::TextField> focus();
    // Whether the per-frame focus check runs.
    static bool isChecking() { return checking_; }

    // Stops listening and forgets everything; for tests.
    static void reset();

private:
    static void onActivating(rt::Event& event);
    static void onDeactivate(rt::Event& event);
    static void onFrame(rt::Event& event);
    static void lift(rt::TextField& field);
    static void close();
    static void slideTo(double y);
    static void setChecking(bool on);
    static rt::Stage* liveStage();

    static inline rt::Stage* stage_ = nullptr;
    static inline std::weak_ptr<void> stageAlive_;
    static inline std::shared_ptr<rt::DisplayObjectContainer> main_;
    static inline std::shared_ptr<StageValueTween> main3D_;
    static inline std::weak_ptr<rt::TextField> focus_;
    static inline bool checking_ = false;
};
