#pragma once

// One level of one guild building: the guild wealth its upgrade costs.
class LeagueBuildingTableVO {
public:
    int type = 0;
    int lv = 0;
    int price = 0;
    int time = 0;
    int fee = 0;
};
