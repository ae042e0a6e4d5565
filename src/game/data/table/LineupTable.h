#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/LineupTableVo.h"
#include "runtime/value/Value.h"

// The formation kinds by id, "lineup_table" (message 1006, type 2), fetched
// once per process and counted in with the table manager. Rows are
// [id, name, iconId, lv, ...]; further columns are not read.
class LineupTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "lineup_table";

    static inline std::unordered_map<int, std::shared_ptr<LineupTableVo>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // Null when the table has no such kind.
    static const LineupTableVo* getTableVo(int id);
};
