/*
 * Gives a role's queued actions their shared machinery: moving the queue on, pausing with a shake,
 * and waiting for an animation to end. init must supply the icon and role before these have any
 * effect. pauseAction stops the icon and lets shakeStep run on ENTER_FRAME until startAction
 * restores the role and a shake-end event goes out. That event is also how a parry still shaking
 * learns that it may be released.
 */
#include "game/view/fight/scene/action/BaseAction.h"

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureData.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/fight/scene/action/DodgeAction.h"
#include "game/view/fight/scene/action/ParryAction.h"
#include "runtime/display/Event.h"

BaseAction::~BaseAction() {
    stopShake();
}

void BaseAction::init(const std::shared_ptr<FightRoleIcon>& roleIcon, FightRole& owner) {
    icon = roleIcon;
    role = &owner;
}

// A cleared action is done: a pause under way ends without restarting it and
// without its shake-end event.
void BaseAction::clear() {
    stopShake();
    stopWaitingAnimation();
    if (role)
        EventManager::removeEventListener(shakeEndEvent(*role), rt::listener(this, &BaseAction::onShakeEnd));
}

// The name carries team and seat, so one role's shake end does not reach listeners waiting for
// another: team "a", seat 3 adds "a3". Without a record it is SHAKE_END alone.
std::string BaseAction::shakeEndEvent(const FightRole& who) {
    const auto& vo = who.fightRoleBaseVo;
    return std::string(SHAKE_END) + (vo ? vo->team + std::to_string(vo->seat) : std::string());
}

void BaseAction::nextAction() {
    if (!role) return;
    ActionList& actions = role->actionList;
    // Only the action at the head may move the queue on: one cleared or
    // replaced meanwhile is no longer part of it.
    if (actions.list.empty() || actions.list.front().get() != this) return;
    // The list may hold the last reference to this action, so nothing after the pop touches a
    // member; actions refers to the role's list, not to this object.
    actions.list.pop_front();
    actions.start();
}

void BaseAction::pauseAction(const std::shared_ptr<SuffererReportVO>& suffererVo) {
    if (!role) return;
    isPlaying = false;
    if (icon) icon->setIsPlaying(false);
    // Kept so that startAction can put the role back exactly, even if the shake ends after an odd
    // number of sideways moves.
    selfX = role->x;
    isShaking = true;
    startFrame = 1;
    isLeft = true;
    shakeFrame = setShakeFrame(suffererVo);
    if (!shakeListening_) {
        shakeListening_ = true;
        EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BaseAction::shakeStep));
    }
    // The first step runs here, not on the next frame. With a shakeFrame of 4, this call is step
    // 1, step 2 moves the role left, step 3 does nothing, and step 4 moves it right and ends the
    // pause.
    shakeStep();
}

int BaseAction::setShakeFrame(const std::shared_ptr<SuffererReportVO>& suffererVo) {
    return suffererVo && suffererVo->isCrit ? CRIT_SHAKE_FRAME : SHAKE_FRAME;
}

void BaseAction::shakeStep(const rt::Value&) {
    if (!isShaking || !role) return;
    if (startFrame % 2 == 0) {
        role->x += isLeft ? -SHAKE_STEP : SHAKE_STEP;
        isLeft = !isLeft;
    }
    if (startFrame >= shakeFrame) {
        stopShake();
        startAction();
        // The restart comes first, so a listener finds the action running.
        EventManager::dispatchEvent(shakeEndEvent(*role), true);
        return;
    }
    ++startFrame;
}

void BaseAction::stopShake() {
    isShaking = false;
    if (!shakeListening_) return;
    shakeListening_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &BaseAction::shakeStep));
}

// Whatever moved the role during the pause is undone.
void BaseAction::startAction() {
    isPlaying = true;
    if (icon) icon->setIsPlaying(true);
    if (role) role->x = selfX;
}

double BaseAction::getOffectX(double offset) const {
    const bool teamA = role && role->fightRoleBaseVo && role->fightRoleBaseVo->team == FightMain::TEAM_A;
    return teamA ? offset : -offset;
}

// Team a normally has a positive scaleX and the other team a negative one, so the opposite sign
// means turned. A scaleX of 0 counts as not turned for either team.
bool BaseAction::isTurned() const {
    if (!role || !role->fightRoleBaseVo) return false;
    const bool teamA = role->fightRoleBaseVo->team == FightMain::TEAM_A;
    return teamA ? role->scaleX < 0 : role->scaleX > 0;
}

bool BaseAction::hasAnimation() const {
    return icon && icon->getTextureData() && !icon->getTextureData()->frames().empty();
}

int BaseAction::frameCount() const {
    return hasAnimation() ? int(icon->getTextureData()->frames().size()) : 0;
}

// Frames count from 0, so a set of 8 ends at index 7. Without a set or frames the answer is true,
// so a caller waiting for the end is not held up.
bool BaseAction::atLastFrame() const {
    return !hasAnimation() || icon->currentFrame() >= frameCount() - 1;
}

// A parry keeps its block pose and a dodge stays stepped back until the
// attack's timeline has run out; then each is let go.
void BaseAction::cancelParryAndDodge(const StyleReportVO& styleReportVo) {
    for (const auto& sufferer : styleReportVo.byAttList) {
        if (!sufferer) continue;
        FightRole* target = FightMain::getRole(sufferer->team, sufferer->seat);
        if (!target || target->actionList.deletelist.empty()) continue;
        const auto& first = target->actionList.deletelist.front();
        if (auto* parry = dynamic_cast<ParryAction*>(first.get())) {
            // Releasing a parry in mid-shake would restart its icon during the pause, so the
            // release waits for the shake-end event. shakeEnd in this class removes that listener
            // again.
            if (parry->isShaking) {
                EventManager::addEventListener(shakeEndEvent(*target),
                                               rt::listener(parry, &BaseAction::onShakeEnd));
            } else {
                parry->shakeEnd();
            }
        } else if (auto* dodge = dynamic_cast<DodgeAction*>(first.get())) {
            dodge->back();
        }
    }
}

void BaseAction::onShakeEnd(const rt::Value&) {
    shakeEnd();
}

void BaseAction::shakeEnd(bool) {
    if (role)
        EventManager::removeEventListener(shakeEndEvent(*role), rt::listener(this, &BaseAction::onShakeEnd));
    if (icon) icon->setIsPlaying(true);
}

void BaseAction::waitAnimationEnd() {
    // The flag keeps a repeated call from registering twice; stopWaitingAnimation relies on it to
    // know whether there is anything to remove.
    if (playEndListening_ || !icon) return;
    playEndListening_ = true;
    icon->addEventListener(Sprite3D::PLAY_END, rt::listener(this, &BaseAction::onPlayEnd));
}

void BaseAction::stopWaitingAnimation() {
    if (!playEndListening_) return;
    playEndListening_ = false;
    if (icon) icon->removeEventListener(Sprite3D::PLAY_END, rt::listener(this, &BaseAction::onPlayEnd));
}

void BaseAction::onPlayEnd(const rt::Value&) {
    if (!playEndListening_) return;
    // The wait is closed before the hook runs, so animationEnded can call waitAnimationEnd for
    // another round; in the other order that new wait would be refused and the old one then
    // removed.
    stopWaitingAnimation();
    animationEnded();
}
