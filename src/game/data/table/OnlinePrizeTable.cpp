/*
 * Keeps the prizes of each player level in a shared map that is rebuilt from every table that
 * arrives. init() starts the fetch, and the loader calls onTable() with the decoded table, where
 * PrizeText turns the three prize cells into lists.
 */
#include "game/data/table/OnlinePrizeTable.h"

#include "game/data/table/PrizeText.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/OnlinePrizePack.h"

void OnlinePrizeTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &OnlinePrizeTable::onTable, &OnlinePrizePack::getTable,
                            OnlinePrizePack::eventOf(OnlinePrizePack::GET_TABLE), false);
}

void OnlinePrizeTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 4, {1, 2, 3})) return false;
        auto vo = TableRows::make<OnlinePrizeTableVO>();
        vo->lv = cells[0].toInt();
        vo->prize_1 = PrizeText::parseColumn(cells[1]);
        vo->prize_2 = PrizeText::parseColumn(cells[2]);
        vo->prize_3 = PrizeText::parseColumn(cells[3]);
        // std::move is only a cast here, so vo->lv is still readable when the key is taken.
        TableRows::slot(data, vo->lv) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("OnlinePrizeTable");
}
