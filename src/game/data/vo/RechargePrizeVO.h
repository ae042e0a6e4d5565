#pragma once

// One pay-back tier the player has reached or claimed, by its amount.
class RechargePrizeVO {
public:
    int num = 0;
};
