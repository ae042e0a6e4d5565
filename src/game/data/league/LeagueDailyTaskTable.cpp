/*
 * Two pushed lists become shared row objects, tasks keyed by id and rewards by player level and
 * then quality, and the getters look them up there, giving null for an unknown key. Rows are
 * checked one by one, so a malformed one is skipped while the rest of its push is kept, and the
 * log gets one line per push. A replaced row is a new object: whoever holds the former pointer
 * keeps the former values.
 */
#include "game/data/league/LeagueDailyTaskTable.h"

#include "engine/event/EventManager.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LeagueDailyTaskPack.h"
#include "runtime/io/Log.h"

namespace {

// Property ids of the three rewards.
constexpr int CONTRIBUTION = 61;
constexpr int LEARN = 4;
constexpr int GUILD_EXP = 62;

std::shared_ptr<LeagueDailyTaskTableVO> readRow(const rt::Value& row) {
    // The listed columns are checked because toInt reads them below; quality is stored as the raw
    // value.
    if (!TableRows::isRow(row, 11) || !TableRows::numbersAt(row, {2, 5, 7, 9, 10})) return nullptr;
    auto vo = TableRows::make<LeagueDailyTaskTableVO>();
    vo->id = row[0].toInt();
    vo->name = TableRows::text(row[1]);
    vo->type = row[2].toInt();
    vo->quality = row[3];
    vo->txt = TableRows::text(row[4]);
    vo->type_1 = row[5].toInt();
    vo->id_1 = TableRows::split(row[6]);
    vo->num_1 = row[7].toInt();
    vo->txt_1 = TableRows::text(row[8]);
    vo->icon = row[9].toInt();
    vo->lv = row[10].toInt();
    return vo;
}

}  // namespace

void LeagueDailyTaskTable::init() {
    EventManager::addEventListener(LeagueDailyTaskPack::TABLE_EVENT,
                                   rt::listener(&LeagueDailyTaskTable::onTable));
    EventManager::addEventListener(LeagueDailyTaskPack::REWARD_EVENT,
                                   rt::listener(&LeagueDailyTaskTable::onReward));
    TableManager::completeNumAdd(COMPLETE_NAME);
}

std::shared_ptr<LeagueDailyTaskTableVO> LeagueDailyTaskTable::getTableVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second;
}

std::shared_ptr<LeagueDailyTaskRewardTableVO> LeagueDailyTaskTable::getRewardTableVO(int lv, int quality) {
    // Both levels are searched with find, since operator[] would add an empty entry for each
    // unknown level or quality asked for.
    auto level = rewardData.find(lv);
    if (level == rewardData.end()) return nullptr;
    auto found = level->second.find(quality);
    return found == level->second.end() ? nullptr : found->second;
}

void LeagueDailyTaskTable::onTable(const rt::Value& rows) {
    size_t skipped = 0;
    // A value that is not a list runs no pass at all and is reported by the log line after the
    // loop.
    for (size_t i = 0; i < rows.size() && rows.isArray(); ++i) {
        // The key is read from vo before the assignment empties it; std::move by itself is only a
        // cast.
        if (auto vo = readRow(rows[i]))
            data[vo->id] = std::move(vo);
        else
            ++skipped;
    }
    if (!rows.isArray() || skipped) rt::log("table", "guild daily task table left out malformed rows");
}

void LeagueDailyTaskTable::onReward(const rt::Value& rows) {
    size_t skipped = 0;
    for (size_t i = 0; i < rows.size() && rows.isArray(); ++i) {
        const rt::Value& row = rows[i];
        if (!TableRows::numbers(row, 5)) {
            ++skipped;
            continue;
        }
        auto vo = TableRows::make<LeagueDailyTaskRewardTableVO>();
        // The row carries learn points before contribution, the reward list has them the other way
        // round: [10, 2, 300, 50, 80] gives contribution 50, learn 300 and guild experience 80.
        vo->data = {TableRows::make<PrizeVO>(1, CONTRIBUTION, row[3].toInt()),
                    TableRows::make<PrizeVO>(1, LEARN, row[2].toInt()),
                    TableRows::make<PrizeVO>(1, GUILD_EXP, row[4].toInt())};
        // The first row of a level creates its inner map; a second row with the same level and
        // quality replaces the first.
        rewardData[row[0].toInt()][row[1].toInt()] = std::move(vo);
    }
    if (!rows.isArray() || skipped) rt::log("table", "guild daily task reward table left out malformed rows");
}

void LeagueDailyTaskTable::reset() {
    EventManager::removeEventListener(LeagueDailyTaskPack::TABLE_EVENT,
                                      rt::listener(&LeagueDailyTaskTable::onTable));
    EventManager::removeEventListener(LeagueDailyTaskPack::REWARD_EVENT,
                                      rt::listener(&LeagueDailyTaskTable::onReward));
    // Rows still held elsewhere live on through their shared pointers.
    data.clear();
    rewardData.clear();
}
