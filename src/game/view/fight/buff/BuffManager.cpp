/*
 * Finds the role for a team and seat and hands the work to its BuffList, which keeps the state;
 * nothing is stored here. Where no list is found, the two playing calls run their end callback at
 * once instead of leaving it to the list.
 */
#include "game/view/fight/buff/BuffManager.h"

#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/buff/Buff.h"
#include "game/view/fight/scene/FightRole.h"

// The pointer leads into the role itself and must not be kept beyond it.
BuffList* BuffManager::listOf(const std::string& team, int seat) {
    FightRole* role = FightMain::getRole(team, seat);
    return role ? &role->buffList : nullptr;
}

void BuffManager::addBuff(const Records& records) {
    for (const auto& record : records) {
        if (!record) continue;
        if (BuffList* list = listOf(record->team, record->seat))
            list->handleByBuffType(record, nullptr, true);
    }
}

void BuffManager::playBuff(const Records& records, std::function<void()> playEnd) {
    // Only the first record picks the role; the teams and seats of later ones are not looked at. A
    // null first record counts as no list.
    BuffList* list =
        records.empty() || !records.front() ? nullptr : listOf(records.front()->team, records.front()->seat);
    if (!list) {
        if (playEnd) playEnd();
        return;
    }
    list->batchSelect(records, std::move(playEnd));
}

void BuffManager::playSpecialBuff(const AttackerReportVO& report, std::function<void()> end) {
    BuffList* list = listOf(report.attTeam, report.attSeat);
    if (!list) {
        if (end) end();
        return;
    }
    list->batchSelectSpecialBuff(report.isNoskill, report.isGiddy, std::move(end));
}

void BuffManager::removeBuffIcon(const Records& records) {
    for (const auto& record : records) {
        if (!record) continue;
        if (BuffList* list = listOf(record->team, record->seat)) list->removeBuffIcon(*record);
    }
}

void BuffManager::removeSpecialBuffIcon(const AttackerReportVO& report) {
    BuffList* list = listOf(report.attTeam, report.attSeat);
    if (!list) return;
    int cleared = 0;
    for (const auto& buff : list->buffList) {
        // With three matching buffs the third keeps its icon.
        if (cleared == 2) break;
        if (FightConfig::has(FightConfig::SPECIAL_EFFECT_BUFF, buff->attr())) {
            buff->clearIcon();
            ++cleared;
        }
    }
}
