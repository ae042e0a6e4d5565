#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/BuildingTableVO.h"
#include "runtime/value/Value.h"

// The building table "building_table": for each building art id, how it is
// drawn and what kind of building it is. Fetched once per table round
// (message 1004, type 1) as AMF3: an object whose keys are art ids and whose
// values are rows [layer, type, isPlayer]. A key that is not a whole number
// or a row that is not of that form is left out and logged.
class BuildingTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "building_table";

    static inline std::unordered_map<int, std::shared_ptr<BuildingTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // The row of an art id, or null.
    static std::shared_ptr<BuildingTableVO> getVO(int id);
};
