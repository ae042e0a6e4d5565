#pragma once

#include <string>

// One fight of a dungeon as its card shows it: name, icon, the grade that
// picks the card's frame, and a line of text.
class FightTableVO {
public:
    static constexpr size_t ROW_SIZE = 5;

    int id = 0;
    std::string name;
    int icon = 0;
    int quality = 0;
    std::string txt;
};
