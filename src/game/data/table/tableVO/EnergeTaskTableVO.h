#pragma once

#include <string>

// One activity task: its target count, the points it is worth and the link
// of its tooltip's go button.
class EnergeTaskTableVO {
public:
    int id = 0;
    std::string name;
    int lv = 0;
    int type = 0;
    int tarId = 0;
    int num = 0;
    int get = 0;
    std::string txt;
    int link = 0;
};
