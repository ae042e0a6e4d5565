#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/partner/MateLayerTableVO.h"
#include "runtime/value/Value.h"

// The partner layers by (layer, step, quality), "mate_layer_table" (message
// 1201, type 101). The step after layer L, step S is (L, S + 1) when the table
// has it, else (L + 1, 1); with neither the partner is at the top.
class MateLayerTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_layer_table";
    using Key = std::array<int, 3>;
    static inline std::map<Key, std::shared_ptr<MateLayerTableVO>> dataByLayerAndLvAndQuality;

    // Null when the table has no such row.
    static const MateLayerTableVO* getTableVO(int layer, int lv, int quality);
    // The bonus a record at layer and step holds: null at step 0.
    static const MateLayerTableVO* getCurrentVO(int layer, int lv, int quality);
    // The next step's row; null at the top.
    static const MateLayerTableVO* getNextVO(int layer, int lv, int quality);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateLayerTableVO> readRow(const rt::Value& row);
};
