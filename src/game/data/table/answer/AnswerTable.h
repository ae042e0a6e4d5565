#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/AnswerTableVO.h"
#include "runtime/value/Value.h"

// "answer_table", rows [id, quest, A, B, C, D, trueAnswer]: by id, and in
// the order delivered, the list questions are drawn from.
class AnswerTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "answer_table";

    static inline std::map<int, std::shared_ptr<AnswerTableVO>> data;
    static inline std::vector<std::shared_ptr<AnswerTableVO>> arr;

    static void init();
    static void onComplete(const rt::Value& table);
};
