#pragma once

// stand-in: subsystem 6 (world scene)
// One level-up step of a home building: the silver to reach lv and the
// seconds it takes.
class BuildingAttrTableVO {
public:
    int type = 0;
    int lv = 0;
    int prize = 0;
    int time = 0;
};
