#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseTips;
class BaseWarn;
class PvpAgreeFrame;

// What floats on the tips layer: at most one tooltip panel, one warning and
// one duel request, each held independently of the others.
//
//     TipsManager::showTips(itemTips);   // replaces any open panel
//     ...
//     EventManager::addEventListener(TipsManager::TIPS_HIDE, ...);  // drop the highlight
//
// While a panel is up the manager listens to the stage-wide "stage_touch_begin":
// a press that begins outside the panel (and outside the tutorial overlay)
// closes it at finger-down, before the pressed control sees its tap at
// finger-up. Every close is announced with "tips_hide". Warnings and duel
// requests are never closed by touches; their owners take them away.
//
// The manager holds the shown objects strongly until they are replaced or
// hidden; the tips layer itself is owned by the UI root.
class TipsManager {
public:
    static constexpr EventName TIPS_HIDE = "tips_hide";

    static inline std::shared_ptr<rt::Sprite> tipsLayer;

    // Keeps the layer and makes the shared pieces of the panels and the small
    // tip; run once by the tips layer.
    static void init(const std::shared_ptr<rt::Sprite>& layer);
    static void showTips(const std::shared_ptr<BaseTips>& tips);
    static void hide();
    static void showWarn(const std::shared_ptr<BaseWarn>& warn);
    static void hideWarn();
    static void showPvp(const std::shared_ptr<PvpAgreeFrame>& frame);
    static void hidePvp();
    static void align();

    static const std::shared_ptr<BaseTips>& currentTips() { return tips_; }
    static const std::shared_ptr<BaseWarn>& currentWarn() { return warn_; }
    static const std::shared_ptr<PvpAgreeFrame>& currentPvp() { return pvp_; }

    // Forgets the layer and everything shown, and stops listening; for tests.
    static void reset();

private:
    static void onStageTouchBegin(const rt::Value& payload);

    static inline std::shared_ptr<BaseTips> tips_;
    static inline std::shared_ptr<BaseWarn> warn_;
    static inline std::shared_ptr<PvpAgreeFrame> pvp_;
};
