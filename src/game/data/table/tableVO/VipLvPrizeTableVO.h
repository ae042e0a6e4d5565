#pragma once

#include <memory>

#include "game/data/vo/PrizeVO.h"

// The gifts of one VIP level: the free daily one and the one bought once
// with ingots at cost.
class VipLvPrizeTableVO {
public:
    int lv = 0;
    std::shared_ptr<PrizeVO> dropFree;
    std::shared_ptr<PrizeVO> dropCollect;
    int cost = 0;
};
