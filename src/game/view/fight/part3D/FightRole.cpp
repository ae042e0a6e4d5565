/*
 * Holds one fighter's state and turns an attack report into a chain on its action list. update()
 * must give the role its record first; attack() then charges mp and starts a chain, or reports
 * straight back through the ATK event.
 */
#include "game/view/fight/part3D/FightRole.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "game/data/table/SkillTable.h"
#include "game/view/fight/FightMain.h"

namespace {

bool isHandled(int skillId) {
    auto row = SkillTable::getStyleMainTableVO(skillId);
    return row && row->isHandle;
}

}  // namespace

void FightRole::update(std::shared_ptr<FightRoleBaseVO> record) {
    if (!record) return;
    fightRoleBaseVo = std::move(record);
    // Read from the member because record has been moved from; team "a" with seat 3 gives "a3".
    actionKey = fightRoleBaseVo->team + std::to_string(fightRoleBaseVo->seat);
    isClear = false;
}

void FightRole::attack(std::shared_ptr<AttackerReportVO> report) {
    if (!report) return;
    atkReport = std::move(report);
    if (!atkReport->isAtt) {
        actionList.parseUnableReport();
        actionList.start();
        return;
    }
    if (atkReport->attSkill != 0) {
        // The cost stops at zero: 30 mp less a cost of 50 leaves 0.
        if (fightRoleBaseVo) fightRoleBaseVo->mp = std::max(0, fightRoleBaseVo->mp - atkReport->mp);
        currStyleIndex = 0;
    }
    // A handled skill is not animated: it shows its cost and nothing else.
    if (isHandled(atkReport->attSkill)) {
        EventManager::dispatchEvent(FightMain::ATK, true);
        return;
    }
    actionList.parseAtkReport(*atkReport);
    actionList.start();
}

void FightRole::playAfterBuff() {
    EventManager::dispatchEvent(FightMain::ATK, true);
}

void FightRole::addMp(int mp) {
    if (!fightRoleBaseVo) return;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    fightRoleBaseVo->mp = std::clamp(fightRoleBaseVo->mp + mp, 0, std::max(0, fightRoleBaseVo->maxMp));
}

void FightRole::clearAll() {
    // A second call does nothing until update() gives the role a record again.
    if (isClear) return;
    isClear = true;
    actionList.clear();
    busyInfo.clear();
    atkReport = nullptr;
}
