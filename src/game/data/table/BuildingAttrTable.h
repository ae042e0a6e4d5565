#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/BuildingAttrTableVO.h"
#include "runtime/value/Value.h"

// The building level table "building_up_table": what raising a home building
// of a type to a level costs. Fetched once per table round (message 1004,
// type 10) as JSON rows [type, lv, prize, time]; a later row of the same type
// and level replaces an earlier one, a row not of that form is left out.
class BuildingAttrTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "building_up_table";

    // type -> level -> row.
    static inline std::unordered_map<int, std::unordered_map<int, std::shared_ptr<BuildingAttrTableVO>>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // Null when the type has no row of that level: the home screens ask for
    // the next level and read null as "at the top".
    static std::shared_ptr<BuildingAttrTableVO> getVO(int type, int lv);
};
