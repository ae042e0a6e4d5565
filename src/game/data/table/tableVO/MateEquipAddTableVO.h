#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One strengthen level of one kind of partner equipment, a row of
// "mate_equip_add_table": the values at that level and its silver price.
class MateEquipAddTableVO : public ITableRow {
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
    // Not read: the cool-down's end comes with the strengthen reply.
    int cd = 0;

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
        if (f == "cd") return cd;
        return {};
    }
};
