#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/MateEquipAddTableVO.h"
#include "runtime/value/Value.h"

// The partner-equipment strengthen levels by (level, quality, main type, minor
// type), "mate_equip_add_table" (message 1202, type 101).
class MateEquipAddTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_equip_add_table";
    using Key = std::array<int, 4>;
    static inline std::map<Key, std::shared_ptr<MateEquipAddTableVO>> data;

    // Null when the table has no such row.
    static const MateEquipAddTableVO* getMateEquAddTableVO(int lv, int quality, int mainType, int minorType);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateEquipAddTableVO> readRow(const rt::Value& row);
};
