#pragma once

#include <map>
#include <memory>

#include "game/data/vo/PrizeVO.h"

// The qi circulation's income at one retreat platform level: grade 1 to 4
// -> the prize whose num is the learn points a full run of that grade earns.
class LearnTableVO {
public:
    int buildLv = 0;
    std::map<int, std::shared_ptr<PrizeVO>> learnObj;
};
