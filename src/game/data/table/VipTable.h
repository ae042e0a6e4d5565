#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/VipTableVO.h"

// The VIP table by VIP level, 0 and up. An allowance at level v is row 0's
// value at level 0 and row v's plus row 0's above it. So far only the map;
// its versioned fetch comes with the VIP screens.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class VipTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<VipTableVO>> data;
};
