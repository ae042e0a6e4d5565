/*
 * Decides which advice applies to the player by testing gear, skills, team, acupoints and realm
 * against the level and the tables. getData() runs the tests in a fixed order, which is also their
 * priority, and pairs each hit with its text until the list is full. Each test reads the current
 * player data and keeps nothing, so results can differ between calls. Missing pieces and most
 * missing table rows are skipped and give no advice.
 */
#include "game/view/ui/popup/dead/DeadInfo.h"

#include <algorithm>

#include "game/LanguageConfig.h"
#include "game/data/player/AcuData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/RealmData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/RealmTable.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/skill/StyleTable.h"

void DeadInfo::init() {
    // Message ids follow the advice ids at a fixed distance, so advice 3 reads message 48; a new
    // advice needs its message at the matching place.
    for (int id = STRENGTHEN; id <= SET_LINE_UP; ++id) texts_[id] = LanguageConfig::getMsg(45 + id);
}

const std::string& DeadInfo::text(int id) {
    // Static because the function returns a reference, which must stay valid for an id out of
    // range too.
    static const std::string none;
    // Read on first use when start-up has not filled them: the script is
    // chosen by then.
    if (texts_[STRENGTHEN].empty()) init();
    return id >= 1 && id < static_cast<int>(texts_.size()) ? texts_[id] : none;
}

std::vector<DeadInfo::Entry> DeadInfo::getData() {
    using Test = bool (*)();
    std::vector<Entry> list;
    // Tests only while there is room, so a full list costs no further checks. The result tells the
    // caller whether the list is full.
    auto run = [&](int id, Test test) {
        if (list.size() < MAX_ENTRIES && test()) list.emplace_back(id, text(id));
        return list.size() >= MAX_ENTRIES;
    };
    // The first three are tried together; the rest stop at the third entry.
    run(STRENGTHEN, &isNeedStrengthen);
    run(UP_SKILL, &isNeedUpSkill);
    run(TEAM, &isNeedTeam);
    if (list.size() >= MAX_ENTRIES) return list;
    const std::pair<int, Test> rest[] = {
        {RUSH_ACU, &isNeedRushAcu},           {OPEN_SOCKET, &isNeedOpenSocket},   {GILD, &isNeedGild},
        {COLLECT_SKILL, &isNeedCollectSkill}, {MAKE_EQU, &isNeedMakeEqu},         {UP_REALM, &isNeedUpRealm},
        {WASH_ATTR, &isNeedWashAttr},         {ADVANCED_GEM, &isNeedAdvancedGem}, {UP_LV, &isNeedUpLv},
    };
    for (const auto& [id, test] : rest)
        if (run(id, test)) break;
    return list;
}

bool DeadInfo::isNeedStrengthen() {
    const int lv = PlayerData::lv();
    // One piece is enough: at level 40 a piece at +34 gives the advice, one at +35 does not.
    for (const auto& equ : EquData::getAllEquList())
        if (equ && equ->addNum < lv - 5) return true;
    return false;
}

// Looks only at the skills in the style set, where 0 marks an empty place. A skill below its top
// level is enough; for one at the top, its styles are checked for a further level.
bool DeadInfo::isNeedUpSkill() {
    const auto& set = *SkillStyleData::skillSetVO;
    for (int id : set.styleSet) {
        if (id == 0) continue;
        auto learned = set.styleData.find(id);
        auto row = SkillTable::data.find(id);
        if (learned == set.styleData.end() || !learned->second || row == SkillTable::data.end() ||
            !row->second)
            continue;
        const auto& skill = *learned->second;
        if (skill.lv < row->second->maxLv) return true;
        for (size_t i = 0; i < row->second->styleList.size(); ++i) {
            const int style = row->second->styleList[i];
            // A style can rise if the table has a row for its next level. The two style lists are
            // read in parallel, so styleLvList needs a level at each index of styleList.
            if (style != 0 && StyleTable::getTable(style, skill.styleLvList[i] + 1)) return true;
        }
    }
    return false;
}

bool DeadInfo::isNeedTeam() {
    // One place is counted on top of teamData: 2 entries and a limit of 4 give 3 < 4, so the
    // advice applies.
    return static_cast<int>(FriendData::teamData.size()) + 1 < PlayerData::teamNumMax();
}

bool DeadInfo::isNeedRushAcu() {
    if (!FunOpenData::isOpen(ACU_FUN_ID)) return false;
    const int lv = PlayerData::lv();
    // A kind whose main level has no row (getLimitLv gives -1) gives no advice.
    auto kind = [lv](int type, int mainLv, int minorLv) {
        const int need = AcuData::getLimitLv(type, mainLv);
        // The comparison is strict: a limit level of 30 gives the advice from player level 31.
        return need >= 0 && need < lv && minorLv < ACU_MINOR_MAX;
    };
    return kind(1, AcuData::gangMainLv, AcuData::gangMinorLv) ||
           kind(2, AcuData::footMainLv, AcuData::footMinorLv);
}

bool DeadInfo::isNeedOpenSocket() {
    for (const auto& equ : EquData::getAllEquList()) {
        const EquTableVO* row = equ ? EquTable::getTableVO(equ->tableId) : nullptr;
        if (!row) continue;
        // Gem places are counted from 1, and the cap keeps the index within GEM_MAX_NUM even if
        // the table names more holes.
        const int holes = std::min(row->holeNum, EquVO::GEM_MAX_NUM);
        for (int k = 1; k <= holes; ++k)
            if (equ->gemList[k] == EquVO::NO_GEM) return true;
    }
    return false;
}

// The bounds belong to the next step: level 26 needs quality 2, level 27 needs 3, and level 99
// needs 6.
int DeadInfo::needQuality(int lv) {
    if (lv < 27) return 2;
    if (lv < 45) return 3;
    if (lv < 70) return 4;
    if (lv < 99) return 5;
    return 6;
}

bool DeadInfo::isNeedGild() {
    const int need = needQuality(PlayerData::lv());
    for (const auto& equ : EquData::getAllEquList())
        if (equ && equ->quality < need) return true;
    return false;
}

bool DeadInfo::isNeedCollectSkill() {
    const int gang = PlayerData::gangId();
    // Gang ids start at 1 and index the skill table as gang - 1, so any other id has to be turned
    // away first.
    if (gang < 1 || gang > static_cast<int>(GAND_SKILL_OBJ.size())) return false;
    const int lv = MyRegData::getBuildingLv(RETREAT_BUILDING);
    // Counts the steps that the building level has reached. If the steps were 1, 5 and 10, level 7
    // would give 2, so the first two skills of the list must be held. Each skill list therefore
    // needs at least as many entries as its steps.
    auto reached = [lv](const auto& steps) {
        return static_cast<size_t>(
            std::count_if(steps.begin(), steps.end(), [lv](int s) { return lv >= s; }));
    };
    const auto& held = SkillStyleData::dataTableIdKey;
    const auto& school = GAND_SKILL_OBJ[gang - 1];
    for (size_t i = 0; i < reached(SCHOOL_SKILL_STEPS); ++i)
        if (!held.contains(school[i])) return true;
    for (size_t i = 0; i < reached(FOOT_SKILL_STEPS); ++i)
        if (!held.contains(FOOT_SKILL_LIST[i])) return true;
    return false;
}

// Returns the first step not below the level, which relies on NEED_EQU_LV being in ascending
// order. With steps 20 and 40, level 25 gives 40; a level above the last step gets the last one.
int DeadInfo::needEquLv(int lv) {
    for (int step : NEED_EQU_LV)
        if (step >= lv) return step;
    return NEED_EQU_LV.back();
}

bool DeadInfo::isNeedMakeEqu() {
    const int need = needEquLv(PlayerData::lv());
    for (const auto& equ : EquData::getAllEquList()) {
        const EquTableVO* row = equ ? EquTable::getTableVO(equ->tableId) : nullptr;
        if (row && row->lv < need) return true;
    }
    return false;
}

bool DeadInfo::isNeedUpRealm() {
    if (!FunOpenData::isOpen(REALM_FUN_ID)) return false;
    // Below minor level 3 the advice applies at once, whatever the player's level; only from there
    // on does the next row's level count.
    if (RealmData::minorLv < 3) return true;
    // At the highest realm there is no next row, and nothing to advise.
    const auto next = RealmTable::getNext(RealmData::mainLv, RealmData::minorLv);
    return next && PlayerData::lv() > next->needLv;
}

// Compares the sum of five attributes over all pieces with half the sum of their limits, so a
// strong piece can make up for a weak one. With limits of 1000 in total, 499 gives the advice and
// 500 does not.
bool DeadInfo::isNeedWashAttr() {
    double limits = 0, own = 0;
    for (const auto& equ : EquData::getAllEquList()) {
        const EquTableVO* row = equ ? EquTable::getTableVO(equ->tableId) : nullptr;
        const EquSuccinctTableVO* wash =
            row ? EquSuccinctTable::getTableVO(PlayerData::lv(), equ->quality, row->mainType, row->minorType)
                : nullptr;
        // A piece the tables cannot price counts on neither side.
        if (!wash) continue;
        limits += wash->maxHp + wash->normalAtt + wash->magicAtt + wash->normalDef + wash->magicDef;
        own += equ->maxHp + equ->normalAtt + equ->magicAtt + equ->normalDef + equ->magicDef;
    }
    // Without any counted piece this is 0 < 0, so a player with no gear gets no such advice.
    return own < limits / 2;
}
