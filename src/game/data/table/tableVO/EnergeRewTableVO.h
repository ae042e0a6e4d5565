#pragma once

// One activity prize box (1 copper to 4 jewel): the points that open it and
// the item inside.
class EnergeRewTableVO {
public:
    int id = 0;
    int type = 0;
    int tarId = 0;
    int num = 0;
    int rewType = 0;
    int rewId = 0;
    int rewNum = 0;
};
