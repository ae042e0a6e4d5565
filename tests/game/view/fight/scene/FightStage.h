/*
 * Builds the records and reports that fight tests feed to the roles, with defaults that make a
 * plain case short to write. Reports nest from the inside out: a sufferer goes into a style, and
 * styles go into an attacker report. Placing a record fills the static role vectors of FightMain,
 * so a test has to reset them between runs.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/fight/FightData.h"
#include "game/data/vo/fightReport/AttackerReportVO.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/scene/FightRole.h"
#include "runtime/display/Event.h"

// Eighteen fight roles placed as the controller places them, without a
// server: reports are built as records, display frames are the hub's.
namespace fightstage {

// The maximum stays 500 whatever hp is given, and mp is 50 of 100. Tests work out their expected
// numbers from these values, so changing one breaks their sums.
inline std::shared_ptr<FightRoleBaseVO> record(const std::string& team, int seat, int hp = 500,
                                               int style = 0) {
    auto vo = std::make_shared<FightRoleBaseVO>();
    vo->team = team;
    vo->seat = seat;
    vo->hp = hp;
    vo->maxHp = 500;
    vo->mp = 50;
    vo->maxMp = 100;
    vo->setStyleId(style);
    return vo;
}

// A role is created only for an empty slot; placing again on a taken seat updates the same object
// with the new record. Any team other than "a" lands in the second vector, and the seat is used
// directly as the index.
inline void place(const std::shared_ptr<FightRoleBaseVO>& vo) {
    auto& team = vo->team == "a" ? FightMain::roleVecterA : FightMain::roleVecterB;
    auto& slot = team[static_cast<size_t>(vo->seat)];
    if (!slot) slot = std::make_shared<FightRole>();
    slot->update(vo);
}

inline std::shared_ptr<SuffererReportVO> sufferer(const std::string& team, int seat, int dmg = 100) {
    auto vo = std::make_shared<SuffererReportVO>();
    vo->team = team;
    vo->seat = seat;
    vo->isHit = true;
    vo->dmg = dmg;
    return vo;
}

inline std::shared_ptr<StyleReportVO> style(std::initializer_list<std::shared_ptr<SuffererReportVO>> targets,
                                            int styleId = 0, int styleLv = 0) {
    auto vo = std::make_shared<StyleReportVO>();
    vo->styleId = styleId;
    vo->styleLv = styleLv;
    vo->byAttList = targets;
    return vo;
}

inline std::shared_ptr<AttackerReportVO> attacker(
    const std::string& team, int seat, std::initializer_list<std::shared_ptr<StyleReportVO>> styles,
    int skill = 0) {
    auto vo = std::make_shared<AttackerReportVO>();
    vo->attTeam = team;
    vo->attSeat = seat;
    vo->isAtt = true;
    vo->attSkill = skill;
    vo->styleList = styles;
    return vo;
}

// Replaces the entry stored for this figure and key, if there is one.
inline void styleFile(int figure, const std::string& key, int show, int relativePos = 50,
                      int moveSpeed = 20) {
    auto xml = std::make_shared<StyleXml>();
    xml->show = show;
    xml->relativePos = relativePos;
    xml->moveSpeed = moveSpeed;
    FightLoad::styleObj[figure][key] = xml;
}

inline void frames(int n) {
    for (int i = 0; i < n; ++i) EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
}

}  // namespace fightstage
