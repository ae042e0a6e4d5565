#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// The factors of one partner type, a row of "mate_type_table". The first five
// are in ten-thousandths: a training cap is the training base times the factor
// divided by 10000.
class MateTypeTableVO : public ITableRow {
public:
    int type = 0;
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
    int rage = 0;
    int rageAdd = 0;
    int agile = 0;
    int crit = 0;
    int block = 0;
    int blockDmg = 0;
    int hit = 0;
    int critDmg = 0;
    int dmg = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "type") return type;
        if (f == "maxHp") return maxHp;
        if (f == "normalAtt") return normalAtt;
        if (f == "magicAtt") return magicAtt;
        if (f == "normalDef") return normalDef;
        if (f == "magicDef") return magicDef;
        if (f == "rage") return rage;
        if (f == "rageAdd") return rageAdd;
        if (f == "agile") return agile;
        if (f == "crit") return crit;
        if (f == "block") return block;
        if (f == "blockDmg") return blockDmg;
        if (f == "hit") return hit;
        if (f == "critDmg") return critDmg;
        if (f == "dmg") return dmg;
        return {};
    }
};
