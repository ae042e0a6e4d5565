/*
 * Loads the level table through ServerTableLoader, turns its rows into a map from level to row and
 * looks up experience in it.
 */
#include "game/data/player/AttrTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/AttrPack.h"
#include "runtime/io/Log.h"

void AttrTable::init() {
    ServerTableLoader::load(SHARED_OBJ_KEY, &AttrTable::onTable, &AttrPack::getTable, RECV_EVENT, false);
}

void AttrTable::onTable(const rt::Value& table) {
    std::unordered_map<int, std::shared_ptr<AttrTableVO>> rows;
    size_t skipped = 0;
    const size_t count = table.isArray() ? table.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const rt::Value& row = table[i];
        if (!row.isArray() || row.size() < 2 || !row[0].isNumber() || !row[1].isNumber()) {
            ++skipped;
            continue;
        }
        auto vo = TableRows::make<AttrTableVO>();
        vo->lv = row[0].toInt();
        vo->exp = row[1].toInt();
        // Should a level come twice, the later row wins.
        rows[vo->lv] = std::move(vo);
    }
    if (skipped) rt::log("table", "attr_table left out " + std::to_string(skipped) + " malformed rows");
    // Replaced in one step after the loop, so no row of an earlier table lingers. The table
    // manager is told even when the table was empty or malformed, so that its count still goes on.
    data = std::move(rows);
    TableManager::completeNumAdd("attr_table");
}

int AttrTable::expOf(int lv) {
    auto it = data.find(lv);
    return it != data.end() && it->second ? it->second->exp : 0;
}
