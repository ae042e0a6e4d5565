/*
 * Runs a knock-up as a small per-frame simulation: takeOff sets the speeds, flightStep moves the
 * role until it reaches its seat's line, and landingStep slides it on until the set ends. phase_
 * names the step that is due and survives a hit pause, so startAction knows which listener to put
 * back.
 */
#include "game/view/fight/scene/action/FlyAction.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/display/Event.h"

void FlyAction::setupInfo() {
    byMoveX_ = atkPointXml ? atkPointXml->byMoveX : 0;
    if (isTurned()) byMoveX_ = -byMoveX_;
}

void FlyAction::play() {
    if (!role) return;
    role->isFly = true;
    icon->setupXml(std::string(URL));
    icon->setIsPlaying(true);
    takeOff();
    // Must follow takeOff: the pause drops the listener set there, and the restart relies on
    // phase_.
    pauseAction(suffererVo);
}

void FlyAction::takeOff() {
    const int frames = frameCount();
    const double byMoveY = atkPointXml ? atkPointXml->byMoveY : 0;
    isUp_ = true;
    xSpeed_ = frames > 0 ? getOffectX(byMoveX_ / frames) : 0;
    // Launch speed from v² = 2gh, negative because y grows downwards. A byMoveY of -75 gives -15;
    // the speed reaches 0 after 10 steps, having lifted the role 82.5 px.
    ySpeed_ = -std::sqrt(std::fabs(2 * ADD_SPEED * byMoveY));
    phase_ = Phase::Flight;
    listen(phase_);
}

void FlyAction::flightStep(const rt::Value&) {
    if (phase_ != Phase::Flight) return;
    role->x += xSpeed_;
    role->y += ySpeed_;
    ySpeed_ += ADD_SPEED;
    // isUp_ lets each pose be set once: it is cleared when the rising pose freezes and set again
    // when the falling pose is shown.
    if (ySpeed_ < 0) {
        if (isUp_ && icon->currentFrame() == UP_FRAME) {
            icon->setIsPlaying(false);
            isUp_ = false;
        }
    } else if (ySpeed_ > 0 && !isUp_) {
        icon->setCurrentFrame(DOWN_FRAME);
        icon->setIsPlaying(false);
        isUp_ = true;
    }
    if (role->y >= role->selfY) {
        // listen does nothing while a listener is registered, so the flight step has to go first.
        unlisten();
        phase_ = Phase::Landing;
        listen(phase_);
        icon->setCurrentFrame(THUNDER_CLAP);
        icon->setIsPlaying(true);
        role->y = role->selfY;
        role->isFly = false;
    }
}

void FlyAction::landingStep(const rt::Value&) {
    if (phase_ != Phase::Landing) return;
    role->x += xSpeed_;
    if (atLastFrame()) {
        unlisten();
        phase_ = Phase::None;
        nextAction();
    }
}

// Nothing moves during the pause; the step of the phase under way comes
// back with the restart.
void FlyAction::pauseAction(const std::shared_ptr<SuffererReportVO>& sufferer) {
    unlisten();
    BaseAction::pauseAction(sufferer);
}

void FlyAction::startAction() {
    listen(phase_);
    BaseAction::startAction();
}

void FlyAction::listen(Phase phase) {
    if (listening_ || phase == Phase::None) return;
    listening_ = true;
    auto step = phase == Phase::Flight ? rt::listener(this, &FlyAction::flightStep)
                                       : rt::listener(this, &FlyAction::landingStep);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, step);
}

void FlyAction::unlisten() {
    if (!listening_) return;
    listening_ = false;
    // listening_ does not tell which step is registered, so both are removed.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &FlyAction::flightStep));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &FlyAction::landingStep));
}

void FlyAction::clear() {
    unlisten();
    phase_ = Phase::None;
    BaseAction::clear();
}
