#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/EquQualityUpTableVO.h"
#include "runtime/value/Value.h"

// The gild steps by (quality, star), from "equ_quality_up_table" (message
// 1001, type 14). Gild stones are the items of NEED_ITEM_ID, both ids counting
// together.
class EquQualityUpTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "equ_quality_up_table";
    using Key = std::array<int, 2>;
    static inline std::map<Key, std::shared_ptr<EquQualityUpTableVO>> data;
    static constexpr std::array<int, 2> NEED_ITEM_ID{13001, 13002};

    // The step that follows quality and star: a quality-2 piece goes to
    // (3, 0) whatever its star, star 4 to the next quality's star 0, else the
    // next star. Null when the table has no such step: the piece is at the top.
    static const EquQualityUpTableVO* getQualityUpTableVO(int quality, int star);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<EquQualityUpTableVO> readRow(const rt::Value& row);
};
