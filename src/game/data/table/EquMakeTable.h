#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/EquMakeTableVO.h"
#include "runtime/value/Value.h"

// The weapon drawings by the drawing's item id, from "equ_make_table"
// (message 1001, type 13).
class EquMakeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "equ_make_table";
    static inline std::unordered_map<int, std::shared_ptr<EquMakeTableVO>> data;

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<EquMakeTableVO> readRow(const rt::Value& row);
};
