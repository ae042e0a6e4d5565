/*
 * Keeps the weapon recipes in a static map by item id, filled from the table the loader hands to
 * onTable. Rows pass through readRow, which gives null for a malformed one, so no null recipe
 * enters the map.
 */
#include "game/data/table/EquMakeTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EquPack.h"

void EquMakeTable::init() {
    const std::string event = EquPack::eventOf(EquPack::GET_MAKE_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &EquMakeTable::onTable, &EquPack::getMakeTable, event, false);
}

std::shared_ptr<EquMakeTableVO> EquMakeTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // The five columns are all numeric, so no text column is excepted; the check comes before any
    // cell is converted.
    if (!TableRows::numbers(row, 5)) return nullptr;
    auto vo = TableRows::make<EquMakeTableVO>();
    vo->itemId = cells[0].toInt();
    vo->equipId_1 = cells[1].toInt();
    vo->id = cells[2].toInt();
    vo->num = cells[3].toInt();
    vo->equipId_2 = cells[4].toInt();
    return vo;
}

void EquMakeTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // Two rows with one itemId leave the later one in the map.
        data[vo->itemId] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("EquMakeTable");
}
