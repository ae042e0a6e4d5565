#pragma once

#include <string>

// One member level and the contribution it needs.
class LeagueMemberTableVO {
public:
    int lv = 0;
    std::string name;
    int point = 0;
    int rate = 0;
};
