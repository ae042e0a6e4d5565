/*
 * Starts the stand animation when there is an icon and finishes within the same call either way.
 */
#include "game/view/fight/scene/action/StandAction.h"

#include <string>

#include "game/view/fight/scene/FightRole.h"

void StandAction::play() {
    if (icon) {
        icon->setupXml(std::string(URL));
        icon->setIsPlaying(true);
    }
    nextAction();
}
