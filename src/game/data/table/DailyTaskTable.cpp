/*
 * Collects task rows and reward rows that arrive as events, in two maps shared by the whole
 * process. init subscribes one handler to each event; onTable builds its rows through readRow,
 * while onReward builds its own. The two lookups read whatever has arrived so far, so callers must
 * expect null. reset unsubscribes and empties both maps.
 */
#include "game/data/table/DailyTaskTable.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/DailyTaskPack.h"
#include "runtime/io/Log.h"

namespace {

// Property ids of the three rewards.
constexpr int SILVER = 3;
constexpr int LEARN = 4;
constexpr int EXP = 5;

}  // namespace

void DailyTaskTable::init() {
    EventManager::addEventListener(DailyTaskPack::TABLE_EVENT, rt::listener(&DailyTaskTable::onTable));
    EventManager::addEventListener(DailyTaskPack::REWARD_EVENT, rt::listener(&DailyTaskTable::onReward));
    // Completion is counted here because neither handler reports it.
    TableManager::completeNumAdd(COMPLETE_NAME);
}

std::shared_ptr<DailyTaskTableVO> DailyTaskTable::getTableVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second;
}

std::shared_ptr<DailyTaskRewardTableVO> DailyTaskTable::getRewardTableVO(int lv, int quality) {
    auto level = rewardData.find(lv);
    if (level == rewardData.end()) return nullptr;
    auto found = level->second.find(quality);
    return found == level->second.end() ? nullptr : found->second;
}

std::shared_ptr<DailyTaskTableVO> DailyTaskTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Only the array form and an int id are required; the other cells go through their conversions
    // unchecked.
    if (!row.isArray() || !cells[0].isInt()) return nullptr;
    auto vo = TableRows::make<DailyTaskTableVO>();
    vo->id = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->type = cells[2].toInt();
    // Kept as the raw value, unlike the neighbouring cells, which become ints or text.
    vo->quality = cells[3];
    vo->txt = TableRows::text(cells[4]);
    vo->limitTime = cells[5].toInt();
    vo->srcItemId = cells[6].toInt();
    vo->srcItemNum = cells[7].toInt();
    vo->type_1 = cells[8].toInt();
    vo->id_1 = TableRows::split(cells[9]);
    vo->num_1 = cells[10].toInt();
    vo->txt_1 = TableRows::text(cells[11]);
    vo->fight_table_1 = cells[12].toInt();
    vo->icon = cells[13].toInt();
    return vo;
}

void DailyTaskTable::onTable(const rt::Value& rows) {
    size_t skipped = 0;
    for (size_t i = 0; i < rows.size() && rows.isArray(); ++i) {
        if (auto vo = readRow(rows[i])) {
            // A row with a known id replaces the map's pointer, so a holder of the earlier object
            // keeps the old values.
            data[vo->id] = vo;
        } else {
            ++skipped;
        }
    }
    // A push that is not an array logs the same line and leaves the map as it was.
    if (!rows.isArray() || skipped) rt::log("table", "daily task table left out malformed rows");
}

void DailyTaskTable::onReward(const rt::Value& rows) {
    size_t skipped = 0;
    for (size_t i = 0; i < rows.size() && rows.isArray(); ++i) {
        const rt::Value& row = rows[i];
        if (!row.isArray() || !row[0].isInt() || !row[1].isInt()) {
            ++skipped;
            continue;
        }
        auto vo = TableRows::make<DailyTaskRewardTableVO>();
        // The prizes are stored as silver, learn, exp, which is not the cell order. A row [10, 2,
        // 500, 300, 40] gives silver 300, learn 40 and exp 500, stored under level 10, quality 2.
        vo->data = {TableRows::make<PrizeVO>(1, SILVER, row[3].toInt()),
                    TableRows::make<PrizeVO>(1, LEARN, row[4].toInt()),
                    TableRows::make<PrizeVO>(1, EXP, row[2].toInt())};
        rewardData[row[0].toInt()][row[1].toInt()] = std::move(vo);
    }
    if (!rows.isArray() || skipped) rt::log("table", "daily task reward table left out malformed rows");
}

// Names the same event and handler pairs as init, so a listener added there needs its removal
// here. The completion already counted is not taken back.
void DailyTaskTable::reset() {
    EventManager::removeEventListener(DailyTaskPack::TABLE_EVENT, rt::listener(&DailyTaskTable::onTable));
    EventManager::removeEventListener(DailyTaskPack::REWARD_EVENT, rt::listener(&DailyTaskTable::onReward));
    data.clear();
    rewardData.clear();
}
