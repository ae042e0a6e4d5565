#include "game/view/fight/scene/action/ParryAction.h"

#include <string>

#include "game/view/fight/scene/FightRole.h"

void ParryAction::play() {
    if (!role) return;
    icon->setupXml(std::string(URL));
    icon->setCurrentFrame(PARRY_FRAME);
    icon->setIsPlaying(false);
    waitAnimationEnd();
    pauseAction(suffererVo);
}

// The pose stays after the pause; only the release lets it play on.
void ParryAction::startAction() {
    BaseAction::startAction();
    if (icon) icon->setIsPlaying(false);
}

// A figure without the block set has no animation to run out: the release
// ends the parry.
void ParryAction::shakeEnd(bool b) {
    BaseAction::shakeEnd(b);
    if (!hasAnimation()) {
        stopWaitingAnimation();
        nextAction();
    }
}
