#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// The full-screen effects over the whole UI. A full-screen effect announces
// itself on CURRENT_SHOW_EFFECT with its number, and with NO_EFFECT when it
// ends; only the task-finish light does. The role level-up clip waits while
// that light plays, so level-ups during it give one clip at its end:
//
//     EffectManager::init();   // once per run, by ViewManager::init
//     EventManager::dispatchEvent(EffectManager::CURRENT_SHOW_EFFECT, EffectManager::TASK_FINISH_EFFECT);
//
// A clip removes itself once it shows its last frame.
class EffectManager {
public:
    static constexpr EventName CURRENT_SHOW_EFFECT = "current_show_effect";
    static constexpr int NO_EFFECT = 0;
    static constexpr int TASK_FINISH_EFFECT = 1;
    static constexpr int ROLE_LV_UP_EFFECT = 2;

    // The last announced effect number.
    static inline int curType = 0;

    // Listens to the level-up and effect events and sets up the cast bar.
    static void init();
    // The handler of CURRENT_SHOW_EFFECT; the payload is the effect number.
    static void currentEffect(const rt::Value& type);

    // The level-up clips on screen now; for tests.
    static const std::vector<std::shared_ptr<rt::MovieClip>>& lvUpClips() { return clips_; }
    // Forgets the flag and the clips, as a new process would; for tests.
    static void reset();

private:
    static void onLvUp(const rt::Value& payload);
    static void showLvUp();
    static void onEnterFrame(const rt::Value& payload);

    static inline bool isShowLvUp = false;
    static inline std::vector<std::shared_ptr<rt::MovieClip>> clips_;
};
