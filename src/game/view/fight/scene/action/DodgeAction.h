#pragma once

#include "game/view/fight/scene/action/BaseAction.h"

// A dodge: a 100 ms step 50 px back (away from where the role faces) and
// 50 px up, held there until the attack releases it (back), then a 100 ms
// step home to the seat, which ends it. A release that comes before the
// step out has ended is kept and acted on when it ends; later releases do
// nothing.
class DodgeAction : public BaseAction {
public:
    static constexpr int TIME = 100;
    static constexpr int OFFSET_X = -50;
    static constexpr int OFFSET_Y = -50;

    void setupInfo() override;
    void play() override;
    void clear() override;
    void back();

private:
    void onOutEnd(const rt::Value&);
    void onBackEnd(const rt::Value&);
    void tween(double x, double y, void (DodgeAction::*done)(const rt::Value&));

    double homeX_ = 0;
    double homeY_ = 0;
    double targetX_ = 0;
    double targetY_ = 0;
    bool outEnded_ = false;
    bool backAsked_ = false;
    bool returning_ = false;
    bool tweening_ = false;
};
