#pragma once

// One pay-back tier: the recharge amount, the ingots it pays back and how
// strongly the page recommends it.
class RechargPrizeTableVO {
public:
    int rechargeNum = 0;
    int prizeNum = 0;
    int recommend = 0;
};
