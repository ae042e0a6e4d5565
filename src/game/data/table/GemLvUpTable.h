#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "runtime/value/Value.h"

// The gems by item id, "gem_lv_up_table" (message 1007, type 11), and by gem
// level as lists in arrival order; fetched once per process and counted in
// with the table manager. A row whose consumed-gem text is not three whole
// numbers joined by commas is left out.
class GemLvUpTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "gem_lv_up_table";

    static inline std::unordered_map<int, std::shared_ptr<GemLvUpTableVO>> data;
    static inline std::unordered_map<int, std::vector<std::shared_ptr<GemLvUpTableVO>>> dataLvKey;

    static void init();
    static void onTable(const rt::Value& table);
    // Null when the table has no such gem.
    static const GemLvUpTableVO* getTableVO(int itemId);

private:
    static std::shared_ptr<GemLvUpTableVO> readRow(const rt::Value& row);
};
