#include "game/view/fight/scene/action/SufHitAction.h"

#include <string>

#include "game/view/fight/scene/FightRole.h"

void SufHitAction::play() {
    if (!role) return;
    icon->setupXml(std::string(URL));
    icon->setIsPlaying(true);
    waitAnimationEnd();
    pauseAction(suffererVo);
}

// A figure without the hit set has no end to wait for: the pause is the hit.
void SufHitAction::startAction() {
    BaseAction::startAction();
    if (!hasAnimation()) {
        stopWaitingAnimation();
        nextAction();
    }
}
