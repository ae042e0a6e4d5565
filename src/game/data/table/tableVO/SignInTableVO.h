#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/PrizeVO.h"

// One row of the cumulative sign-in list: its date and the sign-in count at
// which its prizes fall due.
class SignInTableVO {
public:
    int year = 0, month = 0, day = 0;
    int cumulative = 0;
    std::vector<std::shared_ptr<PrizeVO>> prizeArr;
};
