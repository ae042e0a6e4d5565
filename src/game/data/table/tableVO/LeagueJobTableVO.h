#pragma once

#include <string>
#include <vector>

// One guild position (1 ordinary member to 5 leader): its name and the
// numbered powers it holds.
class LeagueJobTableVO {
public:
    int lv = 0;
    std::string name;
    int rate = 0;
    std::vector<int> power;
};
