/*
 * Loads the online prizes into a list instead of a map. init starts the load; onTable reads each
 * row, has PrizeText parse its prize column, and counts the table in at the end.
 */
#include "game/data/table/DayOnlinePrizeTable.h"

#include "game/data/table/PrizeText.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/OnlinePrizePack.h"

void DayOnlinePrizeTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &DayOnlinePrizeTable::onTable,
                            &OnlinePrizePack::getDayOnlinePrizeTable,
                            OnlinePrizePack::eventOf(OnlinePrizePack::GET_DAY_ONLINE_PRIZE_TABLE), false);
}

void DayOnlinePrizeTable::onTable(const rt::Value& table) {
    // Rows are appended, so without this a second load would list each prize twice. Two rows with
    // the same id both stay.
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 4, {2, 3})) return false;
        auto vo = TableRows::make<DayOnlinePrizeTableVO>();
        vo->id = cells[0].toInt();
        vo->totalTime = cells[1].toInt();
        vo->data = PrizeText::parseColumn(cells[2]);
        vo->name = TableRows::text(cells[3]);
        data.push_back(std::move(vo));
        return true;
    });
    TableManager::completeNumAdd("dayOnlinePrizeTable");
}
