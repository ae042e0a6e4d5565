#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/EscortRewardTableVO.h"
#include "runtime/value/Value.h"

// "escort_reward_table" in the order received, rows [lv, id, wealth,
// contribution]: the guild's gain by escort hall level and mission.
class EscortRewardTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "escort_reward_table";

    static inline std::vector<std::shared_ptr<EscortRewardTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
    // The first row received for that hall level and mission, or null.
    static std::shared_ptr<EscortRewardTableVO> getData(int lv, int id);
};
