#pragma once

// One workshop level of "mineral_table", [lv, value, rate, time].
class MineralTableVO {
public:
    int lv = 0;
    // Guild wealth a workshop of this level yields per day.
    int value = 0;
    // The tribute share, in ten-thousandths of value.
    int rate = 0;
    // Seconds a holding of a workshop of this level lasts.
    int time = 0;
};
