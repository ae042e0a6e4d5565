#pragma once

// The world boss's boost prices at one player level, gold ingots per round.
class BossFunctionTableVO {
public:
    int lv = 0;
    int manaRmb = 0;
    int chainRmb = 0;
};
