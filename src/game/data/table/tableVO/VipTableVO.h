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
};
