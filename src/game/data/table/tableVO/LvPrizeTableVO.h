#pragma once

// One row of the level prize table "lv_prize_table". So far the columns
// that decide whether the prize may be claimed now; its name and prizes come
// with the reward screens.
class LvPrizeTableVO {
public:
    // The level needed.
    int lv = 0;
    // Whole days after the level prizes' start time from which it opens.
    int startTime = 0;
};
