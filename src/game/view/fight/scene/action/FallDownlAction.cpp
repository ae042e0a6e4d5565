/*
 * Slides the role by a fixed step on every display frame while the fall-down set plays, and hands
 * over on the set's last frame. The frame listener is dropped for a hit pause and taken up again
 * by startAction; falling_ remembers across the pause that the fall is unfinished.
 */
#include "game/view/fight/scene/action/FallDownlAction.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/display/Event.h"

void FallDownlAction::setupInfo() {
    moveX_ = isTurned() ? -dieMoveX : dieMoveX;
}

void FallDownlAction::play() {
    if (!role) return;
    icon->setupXml(std::string(URL));
    icon->setIsPlaying(true);
    const int frames = frameCount();
    // Truncation keeps the steps whole: 100 px over 12 frames gives 8 px a step. Without frames
    // there is no slide.
    stepX_ = frames > 0 ? getOffectX(std::trunc(moveX_ / frames)) : 0;
    falling_ = true;
    listen();
    if (suffererVo) pauseAction(suffererVo);
}

void FallDownlAction::step(const rt::Value&) {
    if (!falling_) return;
    role->x += stepX_;
    if (atLastFrame()) {
        falling_ = false;
        unlisten();
        nextAction();
    }
}

void FallDownlAction::pauseAction(const std::shared_ptr<SuffererReportVO>& sufferer) {
    unlisten();
    BaseAction::pauseAction(sufferer);
}

void FallDownlAction::startAction() {
    // A restart after the fall has ended must not bring the step back.
    if (falling_) listen();
    BaseAction::startAction();
}

void FallDownlAction::listen() {
    if (listening_) return;
    listening_ = true;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &FallDownlAction::step));
}

void FallDownlAction::unlisten() {
    if (!listening_) return;
    listening_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &FallDownlAction::step));
}

void FallDownlAction::clear() {
    falling_ = false;
    unlisten();
    BaseAction::clear();
}
