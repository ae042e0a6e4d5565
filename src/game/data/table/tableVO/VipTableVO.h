#pragma once

// One row of the VIP table "vip_table": what a VIP level allows. So far the
// column the vitality purchase limit reads; the others come with the VIP
// screens.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class VipTableVO {
public:
    int lv = 0;
    // Vitality purchases per day.
    int vitBuy = 0;
    // Qi-circulation runs per day.
    int learnBuy = 0;
    // Paid inn guest calls per day.
    int goldBuy = 0;
    // Non-zero: the level opens the sixth inn seat, and the sixth stove.
    int vipCustomer = 0;
    int vipCooker = 0;
    // The herb garden's grow-time factor (the table's value / 10000).
    double plantCd = 0;
};
