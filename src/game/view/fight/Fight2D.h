#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/data/vo/fightReport/RoundReportVO.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Timer.h"

// The 2D overlay of a fight, made once by the UI root and shown while the
// fight layer is at the front: the dice panel. So far the round flow the
// controller relies on: the face is shown and, unless paused, the round's
// attacks start 500 ms later; at a round's end the next throw is made at
// once.
// stand-in: subsystem 8 (fights)
class Fight2D : public rt::Sprite, public IChildFrame {
public:
    static constexpr double POINT_DELAY_MS = 500;

    Fight2D() { setName("fight2D"); }
    void show() override { StandIn::reached("Fight2D"); }
    void hide() override { pointTimer_.reset(); }
    void align() override {}

    void showRealTimeLoadFrame() {}
    void onRealDiceNum(int) {}
    void showPoint(bool isTrue);
    void roundEnd(const RoundReportVO& report);
    void hideTips() {}
    void refreshFightType() {}
    void setBeginOrPause(bool b) { isBegin_ = b; }

private:
    bool isBegin_ = true;
    std::unique_ptr<rt::Timer> pointTimer_;
};
