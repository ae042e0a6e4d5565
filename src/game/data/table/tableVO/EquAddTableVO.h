#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One strengthen level of one kind of piece, a row of "equ_add_table": the
// bonuses a piece at this level holds and the silver that strengthening a
// piece to this level costs.
class EquAddTableVO : public ITableRow {
public:
    int lv = 0;
    int quality = 0;
    int mainType = 0;
    int minorType = 0;
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
    // Silver to strengthen to this level.
    int needMoney = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "lv") return lv;
        if (f == "quality") return quality;
        if (f == "mainType") return mainType;
        if (f == "minorType") return minorType;
        if (f == "maxHp") return maxHp;
        if (f == "normalAtt") return normalAtt;
        if (f == "magicAtt") return magicAtt;
        if (f == "normalDef") return normalDef;
        if (f == "magicDef") return magicDef;
        if (f == "needMoney") return needMoney;
        return {};
    }
};
