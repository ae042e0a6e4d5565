#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// One row of the level prize table "lv_prize_table".
class LvPrizeTableVO {
public:
    // The level needed.
    int lv = 0;
    // Whole days after the level prizes' start time from which it opens.
    int startTime = 0;
    std::vector<std::shared_ptr<PrizeVO>> data;
    std::string name;
};
