#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/BuyVitTableVO.h"

// The vitality price table by purchase ordinal within the day (1 for the
// first purchase). So far only the map; its versioned fetch comes with the
// bag.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class BuyVitTbale {
public:
    static inline std::unordered_map<int, std::shared_ptr<BuyVitTableVO>> data;
};
