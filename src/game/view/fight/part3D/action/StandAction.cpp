#include "game/view/fight/part3D/action/StandAction.h"

#include "game/view/fight/part3D/FightRole.h"

void StandAction::play() {
    if (role) role->stand();
    nextAction();
}
