#include "game/view/fight/scene/drop/Drop.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/ui/base/IconBitmap.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Timer.h"

namespace {

struct Pulse {
    double scale;
    int ms;
};
// Two slow pulses, then four quick ones: 2000 ms in all.
constexpr Pulse PULSES[] = {{1.5, 300}, {1.5, 300}, {1.2, 100}, {1.2, 100}, {1.2, 100}, {1.2, 100}};
constexpr int PULSE_COUNT = static_cast<int>(std::size(PULSES));

}  // namespace

// Drops land side by side on the seat of their role's number on side "b",
// whichever side the role fought on.
Drop::Drop(const FightRole& role, std::shared_ptr<PrizeVO> prize, int number_)
    : number(number_), roleX_(role.x), roleY_(role.y), prize_(std::move(prize)) {
    holder = std::make_shared<rt::Sprite>();
    holder->setName("drop" + std::to_string(number));
    icon = std::make_shared<IconBitmap>(ICON_SIZE, ICON_SIZE);
    holder->addChild(icon);
    if (FightMain::fight2D) FightMain::fight2D->addChild(holder);
    touch = std::make_shared<Touch>(holder);
    touch->addEventListener(Touch::MOVE, rt::listener(this, &Drop::sweep));
    const int seat = role.fightRoleBaseVo ? role.fightRoleBaseVo->seat : 1;
    const auto& site = FightConfig::ROLE_SITE_B[static_cast<size_t>(seat >= 1 && seat <= 9 ? seat : 1)];
    targetX = static_cast<int>(site.x) + DisplayObject3D::widthHalf + number * TARGER_OFFSET_X;
    targetY = static_cast<int>(site.y) + DisplayObject3D::heightHalf;
}

Drop::~Drop() {
    stopStepping();
    if (waitTimer_) rt::cancelDelay(waitTimer_);
    if (touch) touch->stop();
}

// The icon loader says nothing of a picture it cannot find, and a prize
// without a row has no icon at all: such a drop falls empty after a short
// wait, so the drops after it are not held up for the rest of the fight.
void Drop::play() {
    if (started_) return;
    started_ = true;
    const int iconId = prize_ ? prize_->icon : 0;
    if (iconId == 0) {
        onIcon();
        return;
    }
    waitTimer_ = rt::delay(ICON_WAIT_MS, rt::listener(this, &Drop::onIcon));
    icon->update(iconId, rt::listener(this, &Drop::onIcon));
}

void Drop::onIcon() {
    if (swept_ || landed_ || phase_ != Phase::Still) return;
    if (waitTimer_) rt::cancelDelay(waitTimer_);
    waitTimer_ = 0;
    holder->setX(roleX_);
    holder->setY(roleY_);
    plan(targetX, targetY, UP_HEIGHT, SPEED_X);
    if (totalFrame == 0) {
        land();
        return;
    }
    currentFrame = 1;
    phase_ = Phase::Hop;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Drop::onFrame));
    onFrame(rt::Value());
}

// The hop runs at vx per frame and rises about `height` before it comes
// down; only its number of frames depends on the distance.
void Drop::plan(double tx, double ty, double height, double vx) {
    const double d = std::hypot(tx - holder->x(), ty - holder->y());
    speedX = vx;
    totalFrame = static_cast<int>(std::trunc(std::fabs(d / vx)));
    const double half = totalFrame / 2.0;
    addSpeed = half > 0 ? 2 * height / (half * half) : 0;
    speedY = -addSpeed * half;
}

void Drop::step() {
    holder->setX(holder->x() + speedX);
    holder->setY(holder->y() + speedY);
    speedY += addSpeed;
}

void Drop::onFrame(const rt::Value&) {
    step();
    if (currentFrame != totalFrame) {
        ++currentFrame;
        return;
    }
    if (phase_ == Phase::Hop) {
        startBounce();
    } else {
        stopStepping();
        land();
    }
}

// The bounce's first step belongs to the frame of the hop's last.
void Drop::startBounce() {
    phase_ = Phase::Bounce;
    plan(holder->x() - BOUNCE_DISTANCE, holder->y(), BOUNCE_HEIGHT, SPEED_X / 2);
    currentFrame = 1;
    onFrame(rt::Value());
}

void Drop::stopStepping() {
    if (phase_ == Phase::Still) return;
    phase_ = Phase::Still;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Drop::onFrame));
}

void Drop::land() {
    landed_ = true;
    waitTimer_ = rt::delay(WAIT_MS, rt::listener(this, [this] {
                               waitTimer_ = 0;
                               pulse(0);
                           }));
    touch->start();
    EventManager::dispatchEvent(NEXT_PLAY, number + 1);
}

// Each pulse is a grow and a shrink; after the last the drop sweeps itself.
void Drop::pulse(int n) {
    if (swept_) return;
    if (n >= 2 * PULSE_COUNT) {
        sweep();
        return;
    }
    const double scale = n % 2 == 0 ? PULSES[n / 2].scale : 1;
    QvTween::to(holder, PULSES[n / 2].ms, {{"scaleX", scale}, {"scaleY", scale}},
                rt::listener(this, [this, n](const rt::Value&) { pulse(n + 1); }));
}

// Odd drops leave by the top-left corner, even ones by the top-right.
void Drop::sweep(const rt::Value&) {
    if (swept_ || !landed_) return;
    swept_ = true;
    if (waitTimer_) rt::cancelDelay(waitTimer_);
    waitTimer_ = 0;
    QvTween::del(holder);
    holder->setScaleX(1);
    holder->setScaleY(1);
    touch->stop();
    const double toX = number % 2 == 1 ? -100 : StageManager::width;
    QvTween::to(holder, static_cast<int>(SWEEP_MS), {{"x", toX}, {"y", -100}},
                rt::listener(this, [this](const rt::Value&) { clear(); }));
}

void Drop::clear() {
    stopStepping();
    if (waitTimer_) rt::cancelDelay(waitTimer_);
    waitTimer_ = 0;
    touch->stop();
    QvTween::del(holder);
    if (auto* parent = holder->parent()) parent->removeChild(holder.get());
}
