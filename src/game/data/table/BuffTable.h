#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/BuffTableVO.h"
#include "runtime/value/Value.h"

// The buff table "buff_table": one row of 22 positional columns per buff id,
// fetched with message 1030 type 100. Rows whose icon or effect is not a
// whole number of 0 or more are left out, since those ids name files.
class BuffTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "buff_table";
    static constexpr size_t ROW_SIZE = 22;

    static inline std::unordered_map<int, std::shared_ptr<BuffTableVO>> data;

    static void init();
    // The row of a buff id, or null.
    static std::shared_ptr<BuffTableVO> getRow(int id);
    // Rebuilds data from a table's rows.
    static void setRows(const rt::Value& table);
    static std::shared_ptr<BuffTableVO> readRow(const rt::Value& row);

private:
    static void onTable(const rt::Value& table);
};
