#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/table/tableVO/MakeDrugTableVO.h"
#include "runtime/value/Value.h"

// The recipe table "make_drug_table": each drug by its item id, and the
// drugs each recipe item teaches, in table order. Rebuilt whole each time
// the table arrives; rows are [itemId, needDrug, lv, open].
class MakeDrugTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "make_drug_table";

    static inline std::unordered_map<int, std::shared_ptr<MakeDrugTableVO>> data;
    static inline std::unordered_map<int, std::vector<std::shared_ptr<MakeDrugTableVO>>> drugData;

    static void init();
    static void onTable(const rt::Value& table);
};
