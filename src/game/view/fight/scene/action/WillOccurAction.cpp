/*
 * Plays the get-up animation to its end, or finishes at once when the figure has none to wait for.
 */
#include "game/view/fight/scene/action/WillOccurAction.h"

#include <string>

#include "game/view/fight/scene/FightRole.h"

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
