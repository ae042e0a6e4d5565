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

    // The lowest level above 0 that opens the sixth inn seat; 0 for none.
    static int getOpenSeatVipLv() { return lowestWith(&VipTableVO::vipCustomer); }
    // The same for the sixth stove.
    static int getOpenPanIconVipLv() { return lowestWith(&VipTableVO::vipCooker); }

private:
    static int lowestWith(int VipTableVO::*field) {
        int lowest = 0;
        for (const auto& [lv, row] : data) {
            if (lv > 0 && row && (*row).*field != 0 && (lowest == 0 || lv < lowest)) lowest = lv;
        }
        return lowest;
    }
};
