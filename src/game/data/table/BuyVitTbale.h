#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "game/data/table/tableVO/BuyVitTableVO.h"
#include "runtime/value/Value.h"

// "buy_vit_table": the vitality price by purchase ordinal within the day (1
// for the first purchase), rows [ordinal, rmb].
class BuyVitTbale {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "buy_vit_table";

    static inline std::unordered_map<int, std::shared_ptr<BuyVitTableVO>> data;

    static void init();
    static void onComplete(const rt::Value& table);
};
