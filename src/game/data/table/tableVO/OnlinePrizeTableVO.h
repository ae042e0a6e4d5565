#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// The three steps of the online ladder for one player level.
class OnlinePrizeTableVO {
public:
    using Prizes = std::vector<std::shared_ptr<PrizeVO>>;

    int lv = 0;
    Prizes prize_1;
    Prizes prize_2;
    Prizes prize_3;
};
