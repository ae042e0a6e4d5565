#pragma once

#include <string>

// One escort mission: what it is called and looks like, the level it needs,
// its route length and board, and the finish-now price shown at first.
class EscortCaseItemTableVO {
public:
    int id = 0;
    std::string name;
    int quality = 0;
    int icon = 0;
    std::string txt;
    int lv = 0;
    int length = 0;
    // 1 small board, 2 big board.
    int widthType = 0;
    int rmb = 0;
};
