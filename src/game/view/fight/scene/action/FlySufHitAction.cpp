/*
 * Starts the knock-up flight afresh in mid-air, without loading the animation set again.
 */
#include "game/view/fight/scene/action/FlySufHitAction.h"

#include "game/view/fight/scene/FightRole.h"

void FlySufHitAction::play() {
    if (!role) return;
    role->isFly = true;
    icon->setCurrentFrame(UP_FRAME);
    icon->setIsPlaying(false);
    takeOff();
    pauseAction(suffererVo);
}

void FlySufHitAction::startAction() {
    FlyAction::startAction();
    // Holds the pose again after the restart.
    if (icon) icon->setIsPlaying(false);
}
