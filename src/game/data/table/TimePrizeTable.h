#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/TimePrizeTableVO.h"
#include "runtime/value/Value.h"

// "time_prize_table", rows [id, startTime, endTime, prizes, name] in the table's order.
class TimePrizeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "time_prize_table";

    static inline std::vector<std::shared_ptr<TimePrizeTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
