#pragma once

#include <memory>

#include "game/data/vo/GoodsVO.h"
#include "runtime/value/Value.h"

// One goods of the guild shop, [id, itemId, discount, price, lv, pay,
// startDate, endDate]. The inherited state and time are not set.
class LeagueShopVO : public GoodsVO {
public:
    static constexpr int PAY_CONTRIBUTION = 108;
    static constexpr int PAY_RMB = 2;

    // Sent back when buying.
    int id = 0;
    int itemId = 0;
    int discount = 0;
    // Of one piece, in the currency of pay.
    int price = 0;
    int lv = 0;
    int pay = 0;
    // Server seconds; an end of 0 means the sale does not end.
    double startDate = 0;
    double endDate = 0;

    // Fills vo, or a new record when vo is null, and returns it; null, and vo
    // untouched, for a record of another form.
    static std::shared_ptr<LeagueShopVO> serverDataToVO(const rt::Value& arr,
                                                        std::shared_ptr<LeagueShopVO> vo = nullptr);
};
