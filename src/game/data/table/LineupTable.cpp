/*
 * Loads the formation rows into a map by id and serves lookups from it. The loader calls onTable,
 * which replaces the former contents and then counts the table in, even if no row was accepted.
 */
#include "game/data/table/LineupTable.h"

#include <string>
#include <utility>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/LineupPack.h"

void LineupTable::init() {
    const std::string event = LineupPack::eventOf(LineupPack::GET_TABLE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &LineupTable::onTable, &LineupPack::getTable, event, false);
}

void LineupTable::onTable(const rt::Value& table) {
    data.clear();
    TableRows::forEach(table, SHARED_OBJ_KEY, [](const rt::Value& row) {
        const TableRows::Row cells(row);
        if (!TableRows::numbers(row, 4, {1}) || !TableRows::ids(row, {2})) return false;
        auto vo = TableRows::make<LineupTableVo>();
        vo->id = cells[0].toInt();
        vo->name = TableRows::text(cells[1]);
        vo->iconId = cells[2].toInt();
        vo->lv = cells[3].toInt();
        // The id is still readable here: std::move is only a cast, and vo is emptied by the
        // assignment itself, after the key is evaluated.
        data[vo->id] = std::move(vo);
        return true;
    });
    TableManager::completeNumAdd("LineupTable");
}

// The pointer is borrowed from data and must not outlive the next onTable.
const LineupTableVo* LineupTable::getTableVo(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second.get();
}
