#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "runtime/value/Value.h"

// The partner-equipment rows by id, "mate_equip_table" (message 1202, type
// 100), fetched once per process and counted in with the table manager.
class MateEquipTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_equip_table";
    static inline std::unordered_map<int, std::shared_ptr<MateEquipTableVO>> dataById;

    // Null when the table has no such row.
    static const MateEquipTableVO* getTableVO(int id);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateEquipTableVO> readRow(const rt::Value& row);
};
