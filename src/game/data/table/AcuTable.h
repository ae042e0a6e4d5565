#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "game/data/table/tableVO/AcuTableVO.h"
#include "runtime/value/Value.h"

// The acupoint layers "acu_table" by kind, then layer. Empty (no value)
// until the table has loaded; rebuilt whole from each arrival, a later row of
// the same kind and layer replacing an earlier one.
class AcuTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "acu_table";

    static inline std::optional<std::map<int, std::map<int, std::shared_ptr<AcuTableVO>>>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // Null for a kind or layer without a row, or before the table loaded.
    static std::shared_ptr<AcuTableVO> getVO(int type, int lv);
};
