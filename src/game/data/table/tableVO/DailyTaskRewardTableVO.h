#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// The reward of a daily task for one player level and one quality: silver,
// learn points and experience, in this order.
class DailyTaskRewardTableVO {
public:
    std::vector<std::shared_ptr<PrizeVO>> data;
};
