#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/TraitTableVO.h"
#include "runtime/value/Value.h"

// The trait rows, "mate_trait_table" (message 1099, type 100): data in
// arrival order, and dataByTypeAndLv by (type, level), where of two rows with
// one pair the later wins. A level the map lacks for a type lies past that
// type's top.
class TraitTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_trait_table";
    using Key = std::array<int, 2>;
    static inline std::map<Key, std::shared_ptr<TraitTableVO>> dataByTypeAndLv;
    static inline std::vector<std::shared_ptr<TraitTableVO>> data;

    // Null when the table has no such row.
    static const TraitTableVO* getTableVO(int type, int lv);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<TraitTableVO> readRow(const rt::Value& row);
};
