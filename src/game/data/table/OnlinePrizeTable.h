#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/OnlinePrizeTableVO.h"
#include "runtime/value/Value.h"

// "online_prize_table" by player level, rows [lv, prize_1, prize_2,
// prize_3]; the prize cells give module, id and number only.
class OnlinePrizeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "online_prize_table";

    static inline std::map<int, std::shared_ptr<OnlinePrizeTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
