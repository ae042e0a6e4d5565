/*
 * Turns the fetched rows into a two-level map and answers lookups in it. init starts the load,
 * onTable replaces the whole map, and getVO reads it.
 */
#include "game/data/table/BuildingAttrTable.h"

#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/BuildingPack.h"
#include "runtime/io/Log.h"

void BuildingAttrTable::init() {
    const std::string event = BuildingPack::eventOf(BuildingPack::GET_ATTR_TABLE_TYPE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &BuildingAttrTable::onTable, &BuildingPack::getAttrTable, event,
                            false);
}

void BuildingAttrTable::onTable(const rt::Value& table) {
    data.clear();
    int skipped = 0;
    // A table that is not an array leaves the map empty with nothing counted as skipped, yet it
    // still counts as complete below.
    for (size_t i = 0; i < table.size() && table.isArray(); ++i) {
        const rt::Value& row = table[i];
        // Type and level are map keys and must be ints; the other two cells may be any number and
        // are converted.
        if (!row.isArray() || !row[0].isInt() || !row[1].isInt() || !row[2].isNumber() ||
            !row[3].isNumber()) {
            ++skipped;
            continue;
        }
        auto vo = TableRows::make<BuildingAttrTableVO>();
        vo->type = row[0].toInt();
        vo->lv = row[1].toInt();
        vo->prize = row[2].toInt();
        vo->time = row[3].toInt();
        data[vo->type][vo->lv] = std::move(vo);
    }
    if (skipped)
        rt::log("table", "building_up_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("BuildingAttrTable");
}

std::shared_ptr<BuildingAttrTableVO> BuildingAttrTable::getVO(int type, int lv) {
    auto byType = data.find(type);
    // find is used at both steps, since [] would insert an empty entry for an unknown type or
    // level.
    if (byType == data.end()) return nullptr;
    auto found = byType->second.find(lv);
    return found == byType->second.end() ? nullptr : found->second;
}
