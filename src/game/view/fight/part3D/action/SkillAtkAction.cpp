/*
 * Strikes every sufferer of one style, the first with buffs, then waits a frame.
 */
#include "game/view/fight/part3D/action/SkillAtkAction.h"

#include "game/view/fight/part3D/FightRole.h"
#include "game/view/fight/part3D/action/StyleHits.h"

void SkillAtkAction::play() {
    if (role && styleIndex == 1) role->showSkillName();
    if (styleReportVo) {
        bool first = true;
        for (const auto& sufferer : styleReportVo->byAttList) {
            StyleHits::strike(sufferer, first);
            first = false;
        }
    }
    BaseAction::play();
}

void SkillAtkAction::nextAction() {
    // Counted before the base call, which may start the next style at once.
    if (role) ++role->currStyleIndex;
    BaseAction::nextAction();
}
