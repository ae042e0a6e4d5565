/*
 * Loads the level prizes into a list that keeps the order of the table. onTable clears the list
 * first, since push_back would otherwise add a second copy of the rows on a reload.
 */
#include "game/data/table/LvPrizeTable.h"

#include "game/data/table/PrizeText.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/AttrPack.h"

void LvPrizeTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &LvPrizeTable::onTable, &AttrPack::getLvPrizeTable,
                            AttrPack::eventOf(AttrPack::GET_LV_PRIZE_TABLE), false);
}

void LvPrizeTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& r) {
        const TableRows::Row cells(r);
        if (!TableRows::numbers(r, 4, {2, 3})) return false;
        auto vo = TableRows::make<LvPrizeTableVO>();
        vo->lv = cells[0].toInt();
        vo->startTime = cells[1].toInt();
        // Columns 2 and 3 are exempt from the number check above because they are read as prizes
        // and text. A row's index in data is its place among the accepted rows, not its lv.
        vo->data = PrizeText::parseColumn(cells[2]);
        vo->name = TableRows::text(cells[3]);
        data.push_back(std::move(vo));
        return true;
    });
    TableManager::completeNumAdd("lvPrizeTable");
}
