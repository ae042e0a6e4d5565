#pragma once

// What one mission brings the guild at one escort hall level.
class EscortRewardTableVO {
public:
    int lv = 0;
    int id = 0;
    int wealth = 0;
    int contribution = 0;
};
