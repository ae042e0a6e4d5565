#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/EquAddTableVO.h"
#include "runtime/value/Value.h"

// The strengthen levels by (level, quality, main type, minor type), from
// "equ_add_table" (message 1001, type 12). A piece at level L holds the bonus
// of row L; strengthening it to L + 1 costs row L + 1's needMoney. Of two rows
// with the same four keys the later wins.
class EquAddTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "equ_add_table";
    using Key = std::array<int, 4>;
    static inline std::map<Key, std::shared_ptr<EquAddTableVO>> data;

    // Null when the table has no such row.
    static const EquAddTableVO* getEquAddTableVO(int lv, int quality, int mainType, int minorType);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<EquAddTableVO> readRow(const rt::Value& row);
};
