#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// The reward of a guild daily task for one player level and one quality:
// guild contribution, learn points and guild experience, in this order.
class LeagueDailyTaskRewardTableVO {
public:
    std::vector<std::shared_ptr<PrizeVO>> data;
};
