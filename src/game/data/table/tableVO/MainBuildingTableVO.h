#pragma once

// One main-hall level and the silver it stores.
class MainBuildingTableVO {
public:
    int lv = 0;
    int store = 0;
};
