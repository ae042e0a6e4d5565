#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/TraitTypeTableVO.h"
#include "runtime/value/Value.h"

// The harvest houses by number, "mate_trait_type_table" (message 1099, type
// 101).
class TraitTypeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_trait_type_table";
    static inline std::unordered_map<int, std::shared_ptr<TraitTypeTableVO>> data;

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<TraitTypeTableVO> readRow(const rt::Value& row);
};
