#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/StyleTableVO.h"
#include "runtime/value/Value.h"

// Every level of every style, pushed inside the skill message (1012 type 2)
// and only added to or replaced for the life of the process, like
// SkillTable.
class StyleTable {
public:
    // Style id -> its rows by level.
    static inline std::unordered_map<int, std::map<int, std::shared_ptr<StyleTableVO>>> data;

    static void init();
    // The row of the style at lv; level 0 answers the level-1 row. Null when
    // the style has no row at that level or no rows at all.
    static std::shared_ptr<StyleTableVO> getTable(int tableId, int lv);
    static void onRows(const rt::Value& rows);
};
