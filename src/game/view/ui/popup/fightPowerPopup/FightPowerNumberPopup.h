#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightpowerNumberRoll;
class Touch;

// The popup that celebrates a rise of the player's fight strength: it slides
// in at the middle of the screen, rolls its digits from the strength before
// the rise (PlayerData::oldStrength) to the strength of now, waits a moment
// and slides out. A tap anywhere on it closes it at once.
//
// The reaction hub asks for it through the popup host, or with setNeedShow
// while the world is not at the front:
//
//     PopupLayer::show(FrameClass::of<FightPowerNumberPopup>());
//     FightPowerNumberPopup::setNeedShow(true);  // shows when the world is next in front
//
// Asked again while a cycle runs, it changes nothing on screen and records
// the cycle's end value; when the cycle ends, a second cycle rolls from
// there to the strength of that moment.
//
// One instance for the process, made by the popup host on first use, which
// holds it; the popup holds its host weakly.
class FightPowerNumberPopup : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.FightPowerNumberPopup";
    // Display frames of each slide.
    static constexpr int SLIDE_FRAMES = 14;
    static constexpr double ROLL_DELAY_MS = 400;
    static constexpr double OUT_DELAY_MS = 1000;

    // Set from the start of a cycle until the popup hides.
    static inline bool isNeedShowFightPowerNumberPopup = false;
    // The start value of the current cycle.
    static inline int oldFightNum = 0;

    explicit FightPowerNumberPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~FightPowerNumberPopup() override;

    void show() override;
    void hide() override;
    void align() override;

    // With true: waits for the world to come to the front and then shows the
    // popup, if the strength is still above the one before the rise.
    static void setNeedShow(bool b);

    // The statics back to their process-start state; for tests.
    static void reset();

    std::weak_ptr<rt::DisplayObjectContainer> parent;
    // Null when the skin class is not loaded; the popup then never shows.
    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::DisplayObjectContainer> txt;
    std::shared_ptr<FightpowerNumberRoll> txtRoll;
    std::shared_ptr<Touch> touch;
    double flagX = 0;
    double moveX = 0;
    int addFightNum = 0;
    // The pending delay; 0 for none.
    rt::RunLoop::Id delayTimeOutId = 0;
    // The start value of a follow-up cycle; 0 for none.
    int delayShowInfo = 0;

private:
    static int slideTime();
    static void onShowLayer(const rt::Value& head);

    void onClick(const rt::Value& target);
    void onShowInEnd(const rt::Value&);
    void onRollDelay();
    void onRollEnd();
    void onOutDelay();
    void onShowOutEnd(const rt::Value&);
    void cancelDelay();

    static inline bool waiting_ = false;
};
