#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/DayOnlinePrizeTableVO.h"
#include "runtime/value/Value.h"

// "day_online_prize_table", rows [id, totalTime, prizes, name] in the table's order.
class DayOnlinePrizeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "day_online_prize_table";

    static inline std::vector<std::shared_ptr<DayOnlinePrizeTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
