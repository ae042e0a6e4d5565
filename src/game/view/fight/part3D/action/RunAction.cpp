/*
 * Moves a role to a seat one frame after play(), with optional turns of runner and target before
 * and after the move.
 */
#include "game/view/fight/part3D/action/RunAction.h"

#include "engine/system/StageManager.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/part3D/FightRole.h"

void RunAction::play() {
    if (role && isTurn) role->turnRound();
    if (isTargetTurn) turnTarget();
    BaseAction::play();
}

void RunAction::onOver() {
    if (!role) return;
    // The seat is used directly as an index, so one outside 1 to ROLE_MAX leaves the position
    // alone; the end turns still happen.
    if (targetSeat >= 1 && targetSeat <= FightConfig::ROLE_MAX) {
        const auto& site = FightConfig::getSiteConfig(targetTeam)[static_cast<size_t>(targetSeat)];
        const int mirror = role->fightRoleBaseVo && role->fightRoleBaseVo->team == "a" ? 1 : -1;
        // With a width of 1000, site.x -200 and offsetX 30, team a lands at 330 and team b at 270.
        role->x = site.x + StageManager::width / 2 + offsetX * mirror;
        role->y = site.y + StageManager::height / 2;
    }
    if (isEndTurn) role->turnRound();
    if (isTargetEndTurn) turnTarget();
}

FightRole* RunAction::targetRole() const {
    // On a run back the target seat is the runner's own, so the sufferer names whom to turn.
    if (suffererVo) return FightMain::getRole(suffererVo->team, suffererVo->seat);
    return FightMain::getRole(targetTeam, targetSeat);
}

// A target that has fallen keeps the facing it died with.
void RunAction::turnTarget() const {
    FightRole* target = targetRole();
    if (target && target->fightRoleBaseVo && target->fightRoleBaseVo->hp > 0) target->turnRound();
}
