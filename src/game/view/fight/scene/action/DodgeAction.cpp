/*
 * Moves the role out from its seat and back with two tweens. setupInfo fixes both end points, play
 * starts the way out, and back starts the way home once onOutEnd has run.
 */
#include "game/view/fight/scene/action/DodgeAction.h"

#include "engine/ui/tweenStyle/QvTween.h"
#include "game/view/fight/scene/FightRole.h"

void DodgeAction::setupInfo() {
    if (!role) return;
    homeX_ = role->selfX;
    homeY_ = role->selfY;
    // Two mirrorings combine here: an unturned team a role goes to homeX_ - 50, a turned one to
    // homeX_ + 50, and team b the other way round.
    const double along = isTurned() ? -OFFSET_X : OFFSET_X;
    targetX_ = homeX_ + getOffectX(along);
    targetY_ = homeY_ + OFFSET_Y;
}

void DodgeAction::play() {
    if (!role) return;
    outEnded_ = false;
    backAsked_ = false;
    returning_ = false;
    tween(targetX_, targetY_, &DodgeAction::onOutEnd);
}

void DodgeAction::onOutEnd(const rt::Value&) {
    tweening_ = false;
    outEnded_ = true;
    if (backAsked_) {
        backAsked_ = false;
        back();
    }
}

void DodgeAction::back() {
    if (returning_ || !role) return;
    if (!outEnded_) {
        backAsked_ = true;
        return;
    }
    returning_ = true;
    tween(homeX_, homeY_, &DodgeAction::onBackEnd);
}

void DodgeAction::onBackEnd(const rt::Value&) {
    tweening_ = false;
    nextAction();
}

void DodgeAction::tween(double x, double y, void (DodgeAction::*done)(const rt::Value&)) {
    auto self = std::static_pointer_cast<rt::Object>(role->weak_from_this().lock());
    if (!self) return;
    tweening_ = true;
    QvTween::to(self, TIME, {{"x", x}, {"y", y}}, rt::listener(this, done));
}

// A new hit takes over the role where the step left it.
void DodgeAction::clear() {
    // Only a tween still under way is removed; a role held at the far point has none.
    if (tweening_ && role) QvTween::del(static_cast<const rt::Object*>(role));
    tweening_ = false;
    BaseAction::clear();
}
