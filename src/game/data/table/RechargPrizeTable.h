#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/RechargPrizeTableVO.h"
#include "runtime/value/Value.h"

// "RechargPrizeTable", rows [rechargeNum, prizeNum, recommend], by amount
// and in the pay-back page's order: the three most recommended tiers by
// amount, then the rest by amount.
class RechargPrizeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "RechargPrizeTable";
    static constexpr size_t LEADING = 3;

    static inline std::map<int, std::shared_ptr<RechargPrizeTableVO>> data;
    static inline std::vector<std::shared_ptr<RechargPrizeTableVO>> dataArr;

    static void init();
    static void onComplete(const rt::Value& table);
    static void dataArrSort();
};
