/*
 * Fetches the trait type table and rebuilds its map by type, reporting it complete once the rows
 * are in. A row that fails the check in readRow is skipped without stopping the others.
 */
#include "game/data/table/TraitTypeTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/TraitPack.h"

void TraitTypeTable::init() {
    const std::string event = TraitPack::eventOf(TraitPack::RECV_TRAIT_TYPE_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &TraitTypeTable::onTable, &TraitPack::getTraitTypeTable, event,
                            false);
}

std::shared_ptr<TraitTypeTableVO> TraitTypeTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // The name and the two weight columns may be text; the remaining four of the first seven must
    // be numbers.
    if (!TableRows::numbers(row, 7, {1, 4, 5})) return nullptr;
    auto vo = TableRows::make<TraitTypeTableVO>();
    vo->type = cells[0].toInt();
    vo->name = TableRows::text(cells[1]);
    vo->icon = cells[2].toInt();
    vo->price = cells[3].toInt();
    // Both weights are kept as text, unsplit; a number sent in their place is stored in its
    // decimal form.
    vo->typeWeight = TableRows::text(cells[4]);
    vo->weight = TableRows::text(cells[5]);
    vo->activation = cells[6].toInt();
    return vo;
}

void TraitTypeTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // The key is read from the record before the assignment moves the pointer. A repeated type
        // keeps the later row.
        data[vo->type] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MateTraitTypeTable");
}
