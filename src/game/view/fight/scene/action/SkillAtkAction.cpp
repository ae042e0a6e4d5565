/*
 * Supplies the steps in which a skill move differs from the normal attack: which style record it
 * loads, which frames strike, whom each frame hits and for how much. readAttackFrames sets up
 * maxFrameObj and empties totalDmgByKey_, and strike reads both, so it must run before the move's
 * first strike. strike also raises buffAtkPoint, where the value 1 marks the first attack point.
 * The place in the combo is kept on the role as currStyleIndex, which nextAction raises and
 * showComboScroll reads.
 */
#include "game/view/fight/scene/action/SkillAtkAction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/skill/StyleTable.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/buff/BuffManager.h"
#include "game/view/fight/scene/Effect.h"
#include "game/view/fight/scene/FightRole.h"

int SkillAtkAction::cartoon() const {
    if (!styleReportVo) return 0;
    auto row = StyleTable::getTable(styleReportVo->styleId, styleReportVo->styleLv);
    return row ? row->cartoon : 0;
}

std::shared_ptr<StyleXml> SkillAtkAction::findStyleXml() const {
    if (!role || !role->fightRoleBaseVo) return nullptr;
    return FightLoad::getStyleXml(role->fightRoleBaseVo->styleId(), std::to_string(cartoon()));
}

void SkillAtkAction::readAttackFrames() {
    maxFrameObj.clear();
    totalDmgByKey_.clear();
    // The map is ordered by frame, so the last frame seen for a key is its
    // largest.
    for (const auto& [frame, points] : styleXml->atkPointObj) {
        for (const auto& entry : points) maxFrameObj[entry.first] = frame;
    }
    // The largest frame over all keys, or 0 for a style without attack points; a single key may
    // have its last entry earlier.
    maxFrame = styleXml->atkPointObj.empty() ? 0 : styleXml->atkPointObj.rbegin()->first;
    parseTotalFrame = maxFrame;
}

void SkillAtkAction::animationStarted() {
    if (styleIndex == 1 && role) role->showSkillName();
}

void SkillAtkAction::showComboScroll() const {
    const auto& vo = role->fightRoleBaseVo;
    if (!vo || vo->team != FightMain::TEAM_A || role->currStyleIndex <= 0) return;
    // The player's own uid and any negative uid go on to the scroll; zero or another positive uid
    // ends here.
    if (vo->uid() != PlayerData::uid() && vo->uid() >= 0) return;
    EventManager::dispatchEvent(Fight2D::SHOW_SCROLL_MC, role->currStyleIndex);
}

void SkillAtkAction::strike(const std::map<int, std::shared_ptr<AtkPointXml>>& points) {
    ++buffAtkPoint;
    showComboScroll();
    const auto& self = *role->fightRoleBaseVo;
    // Starts at the number of records and loses one for each that is null, the attacker's own or
    // without an entry at this frame. Of three records, one the attacker's own and one without an
    // entry, 1 is left, and the move pauses.
    int struck = int(styleReportVo->byAttList.size());
    for (const auto& record : styleReportVo->byAttList) {
        if (!record) {
            --struck;
            continue;
        }
        if (record->team == self.team && record->seat == self.seat) {
            if (buffAtkPoint == 1) BuffManager::addBuff(record->buff);
            --struck;
            continue;
        }
        target = Effect::targetKey(*record, *styleReportVo);
        const auto point = points.find(target);
        if (point == points.end() || !point->second) {
            --struck;
            continue;
        }
        const bool keyLast = parseCurrentFrame == maxFrameObj[target];
        // The main target falls only with the skill's last move.
        const bool last = record == styleReportVo->byAttList.front() ? isLastStyle && keyLast : keyLast;
        int& total = totalDmgByKey_[target];
        int passed = 0;
        // The last frame of a key passes on what the earlier shares left over, so truncation loses
        // nothing. With dmg 100 and shares 0.25 and 0.5 before the last frame, total goes to 25,
        // then 75, and passed is 25; on the earlier frames passed stays 0.
        if (keyLast) {
            passed = record->dmg - total;
        } else {
            total = int(std::trunc(total + record->dmg * point->second->dmg));
        }
        if (FightRole* hit = roleOf(*record))
            hit->defense(record, point->second, last, buffAtkPoint == 1, passed);
    }
    if (withinAnimation(parseCurrentFrame) && struck != 0) pauseAction(suffererVo);
}

bool SkillAtkAction::pauses() const {
    const auto& list = styleReportVo->byAttList;
    return std::any_of(list.begin(), list.end(), [](const auto& r) { return r && r->isHit; });
}

int SkillAtkAction::setShakeFrame(const std::shared_ptr<SuffererReportVO>&) {
    const auto& list = styleReportVo->byAttList;
    const bool crit = std::any_of(list.begin(), list.end(), [](const auto& r) { return r && r->isCrit; });
    return crit ? CRIT_SHAKE_FRAME : SHAKE_FRAME;
}

void SkillAtkAction::delBuffIcon() {
    // While effectDic still holds an entry nothing is removed, so a later call has to do it.
    if (!effectDic.empty() || !styleReportVo) return;
    for (const auto& record : styleReportVo->byAttList) {
        if (record) BuffManager::removeBuffIcon(record->buff);
    }
}

void SkillAtkAction::nextAction() {
    // Raised before the base class moves on, so that whatever it starts already sees the new
    // index.
    if (role) ++role->currStyleIndex;
    NorAtkAction::nextAction();
}
