#include "game/view/fight/part3D/ActionList.h"

#include "engine/event/EventManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/part3D/FightRole.h"

void ActionList::parseUnableReport() {
    clear();
    listType_ = true;
}

void ActionList::parseAtkReport(const AttackerReportVO&) {
    clear();
    listType_ = true;
}

void ActionList::parseDefenseReport(const SuffererReportVO&, bool) {
    clear();
    listType_ = false;
}

void ActionList::clear() {
    queued_ = 0;
}

void ActionList::start() {
    if (queued_ > 0) return;
    if (role_.busyInfo.isAtk) {
        releaseAttack();
        return;
    }
    if (!role_.busyInfo.atk) actionRoleList.erase(role_.actionKey);
    finish();
}

// The attacker leaves the registry with every target whose own chain has
// ended; a target still playing leaves when its chain ends, its attacker
// reference now being clear.
void ActionList::releaseAttack() {
    actionRoleList.erase(role_.actionKey);
    BusyInfo& busy = role_.busyInfo;
    for (FightRole* target : busy.target) {
        if (target == &role_) continue;
        if (target->actionList.empty()) actionRoleList.erase(target->actionKey);
        target->busyInfo.atk = nullptr;
    }
    busy.clear();
    finish();
}

void ActionList::finish() {
    if (listType_) {
        listType_ = false;
        role_.playAfterBuff();
    } else {
        EventManager::dispatchEvent(FightMain::ATK, true);
    }
}
