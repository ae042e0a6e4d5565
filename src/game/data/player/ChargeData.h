#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/PrizeVO.h"
#include "runtime/value/Value.h"

// The first-recharge prizes (1034/3), in the server's order. Only the first
// push of a login is taken; it reports "ChargeData" to the start-up data
// barrier.
class ChargeData {
public:
    static inline std::vector<std::shared_ptr<PrizeVO>> data;

    static void init();

private:
    static void onItems(const rt::Value& items);
};
