#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/EquTableVO.h"
#include "runtime/value/Value.h"

// The kinds of equipment by table id, "equ_table", fetched once per process
// through the versioned loader (message 1001, type 11) and counted in with the
// table manager. Every arrival replaces the rows whole.
class EquTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "equ_table";
    static inline std::unordered_map<int, std::shared_ptr<EquTableVO>> data;

    // The name of a kind of that main and minor type and required level;
    // nothing when no row matches (which of several is not settled).
    static std::optional<std::string> getEquByType(int main_Type, int minor_Type, int needLv);
    // Null when the table has no such row.
    static const EquTableVO* getTableVO(int id);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<EquTableVO> readRow(const rt::Value& row);
};
