#pragma once

#include <string>

// One row of "buff_table". attr is the property the buff changes; fight
// visuals key on it (HP and MP numbers, stun, silence, the raised maximum).
struct BuffTableVO {
    int id = 0;
    int lv = 0;
    int icon = 0;
    std::string name;
    std::string txt;
    int target = 0;
    int affair = 0;
    int type = 0;
    int time = 0;
    int layer = 0;
    int attr_m = 0;
    int num_m = 0;
    int attr_b = 0;
    int num_b = 0;
    int num = 0;
    int attr = 0;
    int mid = 0;
    int reset = 0;
    int eff = 0;
    // 0: a main buff, which alone shows an icon and appears in role tips.
    int mainBuffId = 0;
    int effect = 0;
    bool isDeBuff = false;
};
