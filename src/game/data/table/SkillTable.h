#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/SkillTableVO.h"
#include "runtime/value/Value.h"

// The martial skills by skill id. Unlike the versioned tables the server
// pushes these rows inside the skill message (1012 type 1) as they are
// needed, so the table counts itself complete at once and only grows: a row
// of an id already held replaces it, no row is ever removed. A skill whose
// row has not come answers null, which every reader tests.
class SkillTable {
public:
    static constexpr int ROW_SIZE = 31;

    static inline std::unordered_map<int, std::shared_ptr<SkillTableVO>> data;

    // Empties the table, reports it complete and listens for row pushes.
    static void init();
    static std::shared_ptr<SkillTableVO> getStyleMainTableVO(int tableId);
    // Adds or replaces the rows of one push; malformed rows are dropped.
    static void onRows(const rt::Value& rows);
    // A row's record, or null when the row is not of the table's form.
    static std::shared_ptr<SkillTableVO> readRow(const rt::Value& row);
};
