#include "game/data/table/TimePrizeTable.h"

#include "game/data/table/PrizeText.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/OnlinePrizePack.h"

void TimePrizeTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &TimePrizeTable::onTable, &OnlinePrizePack::getTimePrizeTable,
                            OnlinePrizePack::eventOf(OnlinePrizePack::GET_TIME_PRIZE_TABLE), false);
}

void TimePrizeTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        if (!TableRows::numbers(r, 5, {3, 4})) return false;
        auto vo = TableRows::make<TimePrizeTableVO>();
        vo->id = r[0].toInt();
        vo->startTime = r[1].toInt();
        vo->endTime = r[2].toInt();
        vo->data = PrizeText::parse(TableRows::text(r[3]));
        vo->name = TableRows::text(r[4]);
        data.push_back(std::move(vo));
        return true;
    });
    TableManager::completeNumAdd("timePrizeTable");
}
