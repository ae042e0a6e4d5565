#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/LeagueBuildingTableVO.h"
#include "game/data/vo/LeaguebuildingVO.h"
#include "runtime/value/Value.h"

// "league_building_table" by building type, then level; rows [type, lv,
// price, time, fee].
class LeagueBuildingTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "league_building_table";

    static inline std::map<int, std::map<int, std::shared_ptr<LeagueBuildingTableVO>>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    // One level-0 record per building type of the table, except the
    // housekeeper (16) and the types 26 and 27, which the hall never lists.
    static std::vector<std::shared_ptr<LeaguebuildingVO>> getAllBuildingList();
};
