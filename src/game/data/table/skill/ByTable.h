#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/ByTableVO.h"
#include "runtime/value/Value.h"

// The passive skills by id, pushed inside the skill message (1012 type 3)
// and only added to or replaced, like SkillTable.
class ByTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<ByTableVO>> data;

    static void init();
    static void onRows(const rt::Value& rows);
    static std::shared_ptr<ByTableVO> readRow(const rt::Value& row);
};
