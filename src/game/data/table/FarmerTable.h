#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/FarmerTableVO.h"
#include "runtime/value/Value.h"

// The farmers "farmer_table" by quality, then level (1 to 5). Quality 4 is
// the top.
class FarmerTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "farmer_table";
    static constexpr int TOP_QUALITY = 4;
    static constexpr int TOP_LV = 5;

    static inline std::map<int, std::map<int, std::shared_ptr<FarmerTableVO>>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // Null for a key without a row.
    static std::shared_ptr<FarmerTableVO> getVO(int quality, int lv);
    // The row after (quality, lv - 1): the top row past the top, level 1 of
    // the next quality past level 5, else the row itself.
    static std::shared_ptr<FarmerTableVO> getNextLvTableVO(int quality, int lv);
};
