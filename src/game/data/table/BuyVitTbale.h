#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/BuyVitTableVO.h"
#include "runtime/value/Value.h"

// The vitality price table "buy_vit_table" (message 1005, type 101) by
// purchase ordinal within the day (1 for the first purchase), fetched once
// per process and counted in with the table manager. AttrData reads the
// price of the next purchase as the row numbered the purchases made plus 1.
class BuyVitTbale {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "buy_vit_table";

    static inline std::unordered_map<int, std::shared_ptr<BuyVitTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
};
