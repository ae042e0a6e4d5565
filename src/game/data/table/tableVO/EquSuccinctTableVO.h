#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "game/data/vo/BaseAttrs.h"

// The wash limits of one kind of piece at one player level, a row of the wash
// table the server pushes: the highest washed value of each attribute (0: it
// cannot be washed) and the silver of a normal wash.
class EquSuccinctTableVO : public ITableRow, public BaseAttrs {
public:
    // The player's level.
    int lv = 0;
    int quality = 0;
    int mainType = 0;
    int minorType = 0;
    // Silver for a normal wash.
    int pay = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "lv") return lv;
        if (f == "quality") return quality;
        if (f == "mainType") return mainType;
        if (f == "minorType") return minorType;
        if (f == "pay") return pay;
        return attrField(f);
    }
};
