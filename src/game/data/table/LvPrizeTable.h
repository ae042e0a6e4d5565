#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/LvPrizeTableVO.h"
#include "runtime/value/Value.h"

// "lv_prize_table", rows [lv, startTime, prizes, name] in the table's order.
class LvPrizeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "lv_prize_table";

    static inline std::vector<std::shared_ptr<LvPrizeTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
