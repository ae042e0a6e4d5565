#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class FightRole;
class IconBitmap;
class PrizeVO;
class Touch;
// One prize falling from a fallen role: its icon pops out of the role, hops
// to the ground and bounces once, then waits to be swept up by a finger
// (or, after 5 s and six pulses, sweeps itself) and flies off the top of
// the screen. Nothing is sent when it is swept: the prize came with the
// round report.
//
// The role's DropList owns its drops and plays them one at a time: a drop
// dispatches "NEXT_PLAY" with number + 1 when it lands. The holder lives on
// the fight overlay from construction until clear.
class Drop : public rt::Object {
public:
    static constexpr EventName NEXT_PLAY = "NEXT_PLAY";
    static constexpr double SPEED_X = -4;
    static constexpr double UP_HEIGHT = 80;
    static constexpr int TARGER_OFFSET_X = 10;
    static constexpr double BOUNCE_DISTANCE = 50;
    static constexpr double BOUNCE_HEIGHT = 40;
    static constexpr double WAIT_MS = 5000;
    static constexpr double SWEEP_MS = 500;
    static constexpr int ICON_SIZE = 80;
    static constexpr double ICON_WAIT_MS = 1000;

    Drop(const FightRole& role, std::shared_ptr<PrizeVO> prize, int number);
    ~Drop() override;

    void play();
    void clear();

    bool isStarted() const { return started_; }
    bool isLanded() const { return landed_; }

    int number = 0;
    std::shared_ptr<rt::Sprite> holder;
    std::shared_ptr<IconBitmap> icon;
    std::shared_ptr<Touch> touch;
    int targetX = 0;
    int targetY = 0;
    double speedX = 0;
    double speedY = 0;
    double addSpeed = 0;
    int totalFrame = 0;
    int currentFrame = 0;

private:
    enum class Phase { Still, Hop, Bounce };

    void onIcon();
    void plan(double tx, double ty, double height, double vx);
    void step();
    void onFrame(const rt::Value&);
    void startBounce();
    void land();
    void pulse(int n);
    void sweep(const rt::Value& = rt::Value());
    void stopStepping();

    double roleX_ = 0;
    double roleY_ = 0;
    std::shared_ptr<PrizeVO> prize_;
    Phase phase_ = Phase::Still;
    rt::RunLoop::Id waitTimer_ = 0;
    bool started_ = false;
    bool landed_ = false;
    bool swept_ = false;
};
