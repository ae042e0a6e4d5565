#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "game/data/vo/BaseAttrs.h"

// The training bases of one partner level and quality, a row of
// "mate_bringup_table", and the silver of one normal training there.
class MateBringupTableVO : public ITableRow, public BaseAttrs {
public:
    int lv = 0;
    int quality = 0;
    // Silver for one normal training.
    int pay = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "lv") return lv;
        if (f == "quality") return quality;
        if (f == "pay") return pay;
        return attrField(f);
    }
};
