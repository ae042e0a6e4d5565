/*
 * Loads the store value of each main-hall level into a map by lv. The loader passes the table to
 * onTable, which rebuilds the map and then counts the table in.
 */
#include "game/data/table/MainBuildingTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/MinePack.h"

void MainBuildingTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &MainBuildingTable::onTable, &MinePack::getMainBuildingTable,
                            MinePack::eventOf(MinePack::GET_MAIN_BULDING_TABLE), false);
}

void MainBuildingTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, "main_building_table", [&](const rt::Value& row) {
        const TableRows::Row cells(row);
        // The row form is tested first, so cells[1] is looked at only in a row that passed. When a
        // level occurs twice, the later row replaces the earlier.
        if (!TableRows::isRow(row, 2) || !cells[1].isNumber()) {
            return false;
        }
        auto vo = TableRows::make<MainBuildingTableVO>();
        vo->lv = cells[0].toInt();
        vo->store = cells[1].toInt();
        data[vo->lv] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MainBuildingTable");
}
