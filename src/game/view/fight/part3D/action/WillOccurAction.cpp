/*
 * Starts the getting-up animation, then waits for its end, or moves on at once if there is none.
 */
#include "game/view/fight/part3D/action/WillOccurAction.h"

#include <string>

#include "game/view/fight/part3D/FightRole.h"

void WillOccurAction::play() {
    if (!role) return;
    icon->setupXml(std::string(URL));
    icon->setIsPlaying(true);
    if (!hasAnimation()) {
        nextAction();
        return;
    }
    waitAnimationEnd();
}
