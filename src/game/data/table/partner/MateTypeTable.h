#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/partner/MateTypeTableVO.h"
#include "runtime/value/Value.h"

// The partner types by type, "mate_type_table" (message 1100, type 102), and
// dataMax, which holds per column the largest value any arrival has brought:
// it starts at 0, each arrival raises it where a row is larger, and nothing
// lowers it.
class MateTypeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "mate_type_table";
    static inline std::unordered_map<int, std::shared_ptr<MateTypeTableVO>> data;
    // type is unused here.
    static inline MateTypeTableVO dataMax;

    // Null when the table has no such type.
    static const MateTypeTableVO* getTableVO(int type);

    static void init();
    // The loader's callback: every row of the table read anew.
    static void onTable(const rt::Value& table);

private:
    static std::shared_ptr<MateTypeTableVO> readRow(const rt::Value& row);
};
