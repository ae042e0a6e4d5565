#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/ItemTableVO.h"
#include "runtime/value/Value.h"

// The item table "item_table" (message 1007, type 10): every item's static
// row by item id, fetched once per process and counted in with the table
// manager. drugData keeps the drug rows by kind for the pharmacy: "drug1"
// partner experience drugs, "drug2" buff drugs, "drug3" experience drugs.
class ItemTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "item_table";

    static inline std::unordered_map<int, std::shared_ptr<ItemTableVO>> data;
    static inline std::unordered_map<std::string, std::unordered_map<int, std::shared_ptr<ItemTableVO>>>
        drugData;

    static void init();
    static void onTable(const rt::Value& table);
    // Null when the table has no such item.
    static const ItemTableVO* getTableVO(int id);
    // One row from its 21 columns; null when the row is not of that form.
    static std::shared_ptr<ItemTableVO> readRow(const rt::Value& row);
    // "type,id;type,id": a part without a comma, or with a part that is not
    // a whole number, is skipped.
    static std::vector<rt::Value> readSource(const std::string& text);
};
