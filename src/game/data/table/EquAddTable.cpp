/*
 * Keeps the strengthening bonuses under a four-part key and rebuilds them whenever the loader
 * delivers a table. init only hands onTable, the request and the reply's event to the loader.
 * onTable empties the static map and refills it through readRow, and getEquAddTableVO searches
 * that map, so it gives null until rows have arrived.
 */
#include "game/data/table/EquAddTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/EquPack.h"

void EquAddTable::init() {
    const std::string event = EquPack::eventOf(EquPack::GET_ADD_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &EquAddTable::onTable, &EquPack::getAddTable, event, false);
}

std::shared_ptr<EquAddTableVO> EquAddTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    if (!TableRows::numbers(row, 10)) return nullptr;
    auto vo = TableRows::make<EquAddTableVO>();
    vo->read(cells);
    return vo;
}

void EquAddTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // std::move is only a cast here: the key is read from vo before the assignment empties it.
        // A later row with the same four keys replaces the earlier one.
        TableRows::slot(data, {vo->lv, vo->quality, vo->mainType, vo->minorType}) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("EquAddTable");
}

const EquAddTableVO* EquAddTable::getEquAddTableVO(int lv, int quality, int mainType, int minorType) {
    auto found = data.find({lv, quality, mainType, minorType});
    return found == data.end() ? nullptr : found->second.get();
}
