#include "game/data/table/MainBuildingTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/TableManager.h"
#include "game/server/pack/MinePack.h"
#include "runtime/io/Log.h"

void MainBuildingTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &MainBuildingTable::onTable, &MinePack::getMainBuildingTable,
                            MinePack::eventOf(MinePack::GET_MAIN_BULDING_TABLE), false);
}

void MainBuildingTable::onTable(const rt::Value& table) {
    data.clear();
    size_t skipped = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::Value& row = table[i];
        if (!TableRows::isRow(row, 2) || !row[1].isNumber()) {
            ++skipped;
            continue;
        }
        auto vo = std::make_shared<MainBuildingTableVO>();
        vo->lv = row[0].toInt();
        vo->store = row[1].toInt();
        data[vo->lv] = std::move(vo);
    }
    if (skipped)
        rt::log("table", "main_building_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("MainBuildingTable");
}
