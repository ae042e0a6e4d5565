#pragma once

#include <string>

// One martial skill row. So far the columns the item tooltip needs; the
// table's reader and its other columns come with the skills.
// stand-in: subsystem 14 (skills and cultivation)
class SkillTableVO {
public:
    int id = 0;
    std::string name;
};
