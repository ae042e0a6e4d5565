/*
 * Holds the main-hall rows in one static map by lv. There is no lookup method, so callers search
 * data themselves and must handle an absent level.
 */
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/MainBuildingTableVO.h"
#include "runtime/value/Value.h"

// The main-hall levels "main_building_table", rows [lv, store].
class MainBuildingTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "main_building_table";

    static inline std::unordered_map<int, std::shared_ptr<MainBuildingTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
