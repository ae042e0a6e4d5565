#pragma once

#include <memory>
#include <string_view>

#include "game/view/boss/BossPopup.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Value.h"

class DigitalButting;

// The popup after a lost or drawn world boss fight: the big countdown to the
// revive time, a paid revive now and a fire revive, which starts the next
// fight at once. The revive time comes from the server; until it has, the
// popup waits behind the busy indicator, and a wait with no answer in
// WAIT_TIME_OUT ms ends with a toast and closes the popup, so the player is
// never held behind its backdrop. Hiding it, however it ends, drops the wait
// and clears the used revive time, so the next lost fight waits for a fresh
// one.
class ReviveFrame : public BossPopup {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.worldBossMc.ReviveMc";
    static constexpr double WAIT_TIME_OUT = 15000;
    static constexpr int NO_ANSWER_MSG = 1111;
    static constexpr int NO_RMB_MSG = 99995;
    static constexpr int NO_FIRE_MSG = 379;
    static constexpr int VIP_MSG = 380;
    static constexpr int LEVEL_MSG = 99999;
    static constexpr double DIGIT_STEP = 47;

    explicit ReviveFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ReviveFrame() override;

    void show() override;
    void hide() override;

    bool isWaiting() const { return waiting_; }

private:
    void onSkinIn() override;
    void onClick(const rt::Value& target) override;
    void onReviveTime(const rt::Value&);
    void onTick(const rt::Value& = {});
    void startCountdown();
    void endWait();
    void fireRevive();
    void close();

    std::shared_ptr<DigitalButting> digits_;
    bool waiting_ = false;
    bool showing_ = false;
    rt::RunLoop::Id waitTimeOut_ = 0;
};
