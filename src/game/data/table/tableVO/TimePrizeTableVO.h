#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// One time-window prize: claimable once a day between two whole hours of
// the UTC+8 day.
class TimePrizeTableVO {
public:
    int id = 0;
    int startTime = 0;
    int endTime = 0;
    std::vector<std::shared_ptr<PrizeVO>> data;
    std::string name;
};
