#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// One day-online prize: claimable once the seconds online today reach
// totalTime.
class DayOnlinePrizeTableVO {
public:
    int id = 0;
    int totalTime = 0;
    std::vector<std::shared_ptr<PrizeVO>> data;
    std::string name;
};
