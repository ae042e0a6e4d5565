/*
 * Fetches the groove table and keeps the level each groove needs, by groove id. The answer
 * replaces all rows held before, then reports the table as complete.
 */
#include "game/data/table/TraitGrooveTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/TraitPack.h"

void TraitGrooveTable::init() {
    const std::string event = TraitPack::eventOf(TraitPack::RECV_TRAIT_GROOVE_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &TraitGrooveTable::onTable, &TraitPack::getTraitGrooveTable,
                            event, false);
}

std::shared_ptr<TraitGrooveTableVO> TraitGrooveTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Both columns must be numbers. Null tells onTable to refuse the row, which the walk then
    // counts.
    if (!TableRows::numbers(row, 2)) return nullptr;
    auto vo = TableRows::make<TraitGrooveTableVO>();
    vo->grooveId = cells[0].toInt();
    vo->needLv = cells[1].toInt();
    return vo;
}

void TraitGrooveTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // A later row with the same groove id replaces the earlier one.
        data[vo->grooveId] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MateTraitGrooveTable");
}
