#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/LearnTableVO.h"
#include "runtime/value/Value.h"

// The qi circulation's income "learn_table" by retreat platform level. A row
// is [buildLv, grade 1 .. grade 4], each grade the text "module,id,number,
// rate,sect" of a prize.
class LearnTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "learn_table";

    static inline std::map<int, std::shared_ptr<LearnTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // The row of the player's retreat platform level; null when there is none.
    static std::shared_ptr<LearnTableVO> getCurrTable();
};
