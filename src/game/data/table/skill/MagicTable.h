#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/MagicTableVO.h"
#include "runtime/value/Value.h"

// The inner-power skills by id, pushed inside the skill message (1012 type 4)
// and only added to or replaced, like SkillTable.
class MagicTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<MagicTableVO>> data;

    static void init();
    static void onRows(const rt::Value& rows);
    static std::shared_ptr<MagicTableVO> readRow(const rt::Value& row);
};
