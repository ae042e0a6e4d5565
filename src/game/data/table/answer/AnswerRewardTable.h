#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/AnswerRewardTableVO.h"
#include "runtime/value/Value.h"

// "answer_reward_table" by player level, rows [lv, totalNum, errorNum,
// totalExp, time].
class AnswerRewardTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "answer_reward_table";

    static inline std::map<int, std::shared_ptr<AnswerRewardTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
};
