#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// The prizes of a count of sign-in days.
class LoginContinuousTableVO {
public:
    int day = 0;
    std::vector<std::shared_ptr<PrizeVO>> prizes;
};
