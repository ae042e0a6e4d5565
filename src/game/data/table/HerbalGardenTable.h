#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/HerbalGardenTableVO.h"
#include "runtime/value/Value.h"

// The herb garden's levels "herbal_garden_table".
class HerbalGardenTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "herbal_garden_table";

    static inline std::map<int, std::shared_ptr<HerbalGardenTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // Null for a level without a row (no garden built).
    static std::shared_ptr<HerbalGardenTableVO> getVO(int lv);
};
