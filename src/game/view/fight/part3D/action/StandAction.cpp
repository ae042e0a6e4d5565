/*
 * Switches the figure to its stand animation and moves the chain on at once.
 */
#include "game/view/fight/part3D/action/StandAction.h"

#include <string>

#include "game/view/fight/part3D/FightRole.h"

void StandAction::play() {
    if (icon) {
        icon->setupXml(std::string(URL));
        icon->setIsPlaying(true);
    }
    nextAction();
}
