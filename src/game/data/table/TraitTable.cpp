/*
 * Fetches the trait table and holds its records twice, as a list in arrival order and as a map by
 * type and level, both pointing at the same objects. One answer empties and refills both before
 * the table is reported complete.
 */
#include "game/data/table/TraitTable.h"

#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/TraitPack.h"

void TraitTable::init() {
    const std::string event = TraitPack::eventOf(TraitPack::RECV_TRAIT_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &TraitTable::onTable, &TraitPack::getTraitTable, event, false);
}

std::shared_ptr<TraitTableVO> TraitTable::readRow(const rt::Value& row) {
    const TableRows::Row cells(row);
    // Besides the number check, the title icon must be a whole number of 0 or more, so -1 or 2.5
    // there refuses the whole row.
    if (!TableRows::numbers(row, 11, {1, 2}) || !TableRows::ids(row, {5})) return nullptr;
    auto vo = TableRows::make<TraitTableVO>();
    vo->type = cells[0].toInt();
    vo->titleName = TableRows::text(cells[1]);
    vo->txt = TableRows::text(cells[2]);
    vo->lv = cells[3].toInt();
    vo->quality = cells[4].toInt();
    vo->titleIcon = cells[5].toInt();
    vo->attrId = cells[6].toInt();
    vo->num = cells[7].toInt();
    vo->needExp = cells[8].toInt();
    vo->expRate = cells[9].toInt();
    vo->price = cells[10].toInt();
    return vo;
}

void TraitTable::onTable(const rt::Value& table) {
    dataByTypeAndLv.clear();
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        auto vo = readRow(row);
        if (!vo) return false;
        // Copied here and moved only on the next line; the other order would put null in the list.
        data.push_back(vo);
        TableRows::slot(dataByTypeAndLv, {vo->type, vo->lv}) = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("MateTraitTable");
}

// The pointer is borrowed from the map's record, so it must not be kept across a new onTable,
// which lets the old records go.
const TraitTableVO* TraitTable::getTableVO(int type, int lv) {
    auto found = dataByTypeAndLv.find({type, lv});
    return found == dataByTypeAndLv.end() ? nullptr : found->second.get();
}
