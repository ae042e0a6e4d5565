#pragma once

// One mine level: the main-hall levels it serves (minLv to maxLv), its
// yield per minute, how long a hold lasts (seconds), the share of the
// yield since the last capture an attacker is shown (ten-thousandths) and
// the stamina an attack costs.
class MineTableVO {
public:
    static constexpr int ROW_SIZE = 7;

    int lv = 0;
    int minLv = 0;
    int maxLv = 0;
    int minuteYield = 0;
    int loseTime = 0;
    int plunder = 0;
    int vit = 0;
};
