/*
 * Runs the role in a straight line to a point beside the target's seat, in equal steps, one per
 * display frame. setupInfo works out the end point and the step from where the role stands, so it
 * must run before play. Each step also puts the role on the layer that fits its height, and the
 * last one makes the closing turns and hands over.
 */
#include "game/view/fight/scene/action/RunAction.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/display/Event.h"

void RunAction::setupInfo() {
    if (!role) return;
    // By the runner's team, not its facing: the offset is on the runner's
    // side of the target.
    const double offset = getOffectX(offsetX);
    const FightRole::Point target = FightRole::sitePoint(targetTeam, targetSeat);
    targetX_ = target.x + offset;
    targetY_ = target.y;
    const double dx = targetX_ - role->x;
    const double dy = targetY_ - role->y;
    // Rounding down makes steps slightly longer than STEP_LENGTH: if that were 30, a run of 300 by
    // 400 px (500 in all) would take 16 steps of 18.75 by 25. The minimum of 1 avoids dividing by
    // zero when the role is already there.
    steps_ = int(std::sqrt(dx * dx + dy * dy) / STEP_LENGTH);
    if (steps_ < 1) steps_ = 1;
    moveX_ = dx / steps_;
    moveY_ = dy / steps_;
}

void RunAction::play() {
    if (!role) return;
    icon->setupXml(std::string(URL));
    icon->setIsPlaying(true);
    if (isTurn) role->turnRound();
    if (isTargetTurn) turnTarget();
    count_ = 1;
    if (!stepping_) {
        stepping_ = true;
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RunAction::step));
    }
    // The first step is taken at once, so a one-step run ends within play.
    step();
}

void RunAction::step(const rt::Value&) {
    if (!stepping_) return;
    // The last step lands on the point itself, free of rounding.
    const bool last = count_ >= steps_;
    role->x = last ? targetX_ : role->x + moveX_;
    role->y = last ? targetY_ : role->y + moveY_;
    placeOnLayer();
    if (last) {
        // The listener goes before the hand-over, so no further step can move the role during the
        // next action.
        stopStep();
        nextAction();
        return;
    }
    ++count_;
}

void RunAction::clear() {
    stopStep();
    BaseAction::clear();
}

void RunAction::stopStep() {
    if (!stepping_) return;
    stepping_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &RunAction::step));
}

void RunAction::nextAction() {
    if (role) {
        // Turning comes before the hand-over because following actions may read the facing in
        // setupInfo, as a dodge does.
        if (isEndTurn) role->turnRound();
        if (isTargetEndTurn) turnTarget();
    }
    EventManager::dispatchEvent(Fight2D::HIDE_SCROLL_MC, true);
    BaseAction::nextAction();
}

// A target that has fallen keeps the facing it died with.
void RunAction::turnTarget() const {
    // A sufferer record, when set, decides who turns, even if the run aims at another seat.
    FightRole* target = suffererVo ? FightMain::getRole(suffererVo->team, suffererVo->seat)
                                   : FightMain::getRole(targetTeam, targetSeat);
    if (target && target->fightRoleBaseVo && target->fightRoleBaseVo->hp > 0) target->turnRound();
}

// The lines between the layers lie at the y of seats 4 and 7.
void RunAction::placeOnLayer() {
    auto& scene = FightMain::fight3D;
    if (!scene) return;
    const double line2 = FightRole::sitePoint(FightMain::TEAM_A, 4).y;
    const double line3 = FightRole::sitePoint(FightMain::TEAM_A, 7).y;
    // Rounding up counts a role a fraction short of a line as on it: with line2 at 200, a y of
    // 199.2 becomes 200 and goes to parent3D2.
    const double y = std::ceil(role->y);
    Sprite3D& layer = y < line2 ? *scene->parent3D1 : y < line3 ? *scene->parent3D2 : *scene->parent3D3;
    auto self = std::static_pointer_cast<DisplayObject3D>(role->weak_from_this().lock());
    if (self) layer.addChild(self);
}
