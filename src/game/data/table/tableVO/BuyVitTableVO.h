#pragma once

// One row of the vitality price table "buy_vit_table": the ingot price of
// one purchase, keyed by its ordinal within the day.
class BuyVitTableVO {
public:
    int rmb = 0;
};
