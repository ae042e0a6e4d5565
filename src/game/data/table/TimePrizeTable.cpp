/*
 * Fetches the time prize table and rebuilds its list, then counts the table as complete.
 */
#include "game/data/table/TimePrizeTable.h"

#include "game/data/table/PrizeText.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/OnlinePrizePack.h"

void TimePrizeTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &TimePrizeTable::onTable, &OnlinePrizePack::getTimePrizeTable,
                            OnlinePrizePack::eventOf(OnlinePrizePack::GET_TIME_PRIZE_TABLE), false);
}

void TimePrizeTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        // The prizes and the name are the two columns that may be text; the id and both times must
        // be numbers, or the row is left out.
        if (!TableRows::numbers(r, 5, {3, 4})) return false;
        auto vo = TableRows::make<TimePrizeTableVO>();
        vo->id = cells[0].toInt();
        vo->startTime = cells[1].toInt();
        vo->endTime = cells[2].toInt();
        vo->data = PrizeText::parseColumn(cells[3]);
        vo->name = TableRows::text(cells[4]);
        // Appended without looking for the id, so rows that repeat an id are all kept.
        data.push_back(std::move(vo));
        return true;
    });
    // Reported after the walk, so the rows are in place when the table counts as complete, even if
    // some were left out.
    TableManager::completeNumAdd("timePrizeTable");
}
