#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/SellerTableVO.h"
#include "runtime/value/Value.h"

// The businessman's goods table "seller_table": every row by id, and the rows
// of each shop tab (sheet 0 to 4) by id. A row of another sheet stands in
// dataAll only.
class SellerTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "seller_table";
    using Rows = std::unordered_map<int, std::shared_ptr<SellerTableVO>>;

    static inline Rows dataAll;
    static inline Rows dataType_0;
    static inline Rows dataType_1;
    static inline Rows dataType_2;
    static inline Rows dataType_3;
    static inline Rows dataType_4;

    static void init();
    static void onTable(const rt::Value& table);
    // The rows of sheet 0 to 4; null for another sheet.
    static Rows* sheetRows(int sheet);
};
