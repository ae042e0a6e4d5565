/*
 * Builds a map by id from an object whose keys are numbers written as text. init starts the load,
 * onTable rebuilds the map and reports completion, and getVO looks a row up.
 */
#include "game/data/table/BuildingTable.h"

#include <charconv>
#include <string>

#include "game/data/table/ServerTableLoader.h"
#include "game/data/table/TableRows.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/BuildingPack.h"
#include "runtime/io/Log.h"
#include "runtime/value/ValueObject.h"

void BuildingTable::init() {
    const std::string event = BuildingPack::eventOf(BuildingPack::GET_TABLE_TYPE);
    ServerTableLoader::load(SHARED_OBJ_KEY, &BuildingTable::onTable, &BuildingPack::getTable, event, true);
}

void BuildingTable::onTable(const rt::Value& table) {
    data.clear();
    int skipped = 0;
    if (const rt::ValueObject* rows = table.asObject()) {
        for (const auto& [key, row] : rows->entries()) {
            int id = 0;
            auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
            // The whole key must be consumed: "12" gives 12, while "12a" stops after two
            // characters and is refused. An empty key or one beyond the int range sets ec. The
            // third cell is not checked, only converted to a bool.
            if (ec != std::errc() || ptr != key.data() + key.size() || !row.isArray() || !row[0].isNumber() ||
                !row[1].isInt()) {
                ++skipped;
                continue;
            }
            auto vo = TableRows::make<BuildingTableVO>();
            vo->layer = row[0].toInt();
            vo->type = row[1].toInt();
            vo->isPlayer = row[2].toBool();
            data[id] = std::move(vo);
        }
    }
    if (skipped) rt::log("table", "building_table left out " + std::to_string(skipped) + " malformed rows");
    TableManager::completeNumAdd("BuildingTable");
}

std::shared_ptr<BuildingTableVO> BuildingTable::getVO(int id) {
    auto found = data.find(id);
    return found == data.end() ? nullptr : found->second;
}
