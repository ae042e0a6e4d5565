#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/data/table/tableVO/VipLvPrizeTableVO.h"
#include "runtime/value/Value.h"

// "VipLvPrizeTable", rows [lv, [module, id, num], [module, id, num], cost].
// Its prizes resolve against the item, equipment and partner tables, which
// are fetched before it.
class VipLvPrizeTable {
public:
    static constexpr std::string_view SHARED_OBJ_KEY = "VipLvPrizeTable";

    static inline std::map<int, std::shared_ptr<VipLvPrizeTableVO>> data;

    static void init();
    static void onTable(const rt::Value& table);
    // The free gift of lv for type 0, the bought one for type 1; null for
    // any other type or a level without a row.
    static std::shared_ptr<PrizeVO> getVipPrize(int lv, int type);
};
