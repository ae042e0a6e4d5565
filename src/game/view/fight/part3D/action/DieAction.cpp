/*
 * Clears a killed role's buffs, hides it and moves on without waiting a frame.
 */
#include "game/view/fight/part3D/action/DieAction.h"

#include "game/view/fight/part3D/FightRole.h"

void DieAction::play() {
    if (role) {
        role->buffList.clear();
        role->alpha = 0;
    }
    nextAction();
}
