#pragma once

#include <memory>
#include <string>

#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/fightReport/AttackerReportVO.h"
#include "game/view/fight/part3D/ActionList.h"
#include "game/view/fight/part3D/BusyInfo.h"

// stand-in: subsystem 8 (fights)
// One fighter of a fight: its record, key, busy record and action list, and
// the playing of its attacks as far as the controller needs it. Its figure,
// bars, buffs, hits and place on the scene come with the fight scene.
class FightRole {
public:
    FightRole() : busyInfo(this), actionList(*this) {}
    FightRole(const FightRole&) = delete;
    FightRole& operator=(const FightRole&) = delete;

    std::shared_ptr<FightRoleBaseVO> fightRoleBaseVo;
    std::string actionKey;
    BusyInfo busyInfo;
    ActionList actionList;
    // Holds no fight.
    bool isClear = true;
    int currStyleIndex = 0;
    std::shared_ptr<AttackerReportVO> atkReport;

    void update(std::shared_ptr<FightRoleBaseVO> record);
    void attack(std::shared_ptr<AttackerReportVO> report);
    // Plays the attack's after-buffs, then tells the controller.
    void playAfterBuff();
    void addMp(int mp);
    void clearAll();
};
