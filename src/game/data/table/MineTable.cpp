/*
 * Spreads each mine row over the levels it covers, so that a lookup by level is a single map
 * access. onTable rebuilds the map from the loader's table and then counts it in.
 */
#include "game/data/table/MineTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/MinePack.h"

void MineTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &MineTable::onTable, &MinePack::getTable,
                            MinePack::eventOf(MinePack::GET_TABLE), false);
}

void MineTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "mine_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        if (!TableRows::isRow(row, MineTableVO::ROW_SIZE) || !TableRows::numbersFrom(row, 1, 6)) {
            return false;
        }
        auto vo = TableRows::make<MineTableVO>();
        // The order is the column order, 0 to 6; moving an entry would load a field from the wrong
        // column.
        int* const fields[] = {&vo->lv,       &vo->minLv,   &vo->maxLv, &vo->minuteYield,
                               &vo->loseTime, &vo->plunder, &vo->vit};
        for (size_t f = 0; f < std::size(fields); ++f) *fields[f] = cells[static_cast<int>(f)].toInt();
        if (vo->minLv > vo->maxLv || vo->maxLv - vo->minLv > MAX_RANGE) {
            return false;
        }
        // A row with minLv 10 and maxLv 12 is stored under 10, 11 and 12 as one shared object.
        // Where ranges overlap, the later row takes the level.
        for (int lv = vo->minLv; lv <= vo->maxLv; ++lv) data[lv] = vo;
        return true;
    });
    TableManager::completeNumAdd("MineTable");
}
