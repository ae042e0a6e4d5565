#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// The training bases of one partner level and quality, a row of
// "mate_bringup_table", and the silver of one normal training there.
class MateBringupTableVO : public ITableRow {
public:
    int lv = 0;
    int quality = 0;
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
    // Silver for one normal training.
    int pay = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "lv") return lv;
        if (f == "quality") return quality;
        if (f == "maxHp") return maxHp;
        if (f == "normalAtt") return normalAtt;
        if (f == "magicAtt") return magicAtt;
        if (f == "normalDef") return normalDef;
        if (f == "magicDef") return magicDef;
        if (f == "pay") return pay;
        return {};
    }
};
