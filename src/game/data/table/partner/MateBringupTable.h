#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/partner/MateBringupTableVO.h"
#include "runtime/value/Value.h"

// The training table by (quality, level), "mate_bringup_table" (message 1100,
// type 100).
class MateBringupTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_bringup_table";
    using Key = std::array<int, 2>;
    static inline std::map<Key, std::shared_ptr<MateBringupTableVO>> data;

    // Null when the table has no such row.
    static const MateBringupTableVO* getTableVO(int quality, int lv);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateBringupTableVO> readRow(const rt::Value& row);
};
