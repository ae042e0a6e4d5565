#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "game/data/table/TableRows.h"
#include "game/data/vo/BaseAttrs.h"

// One strengthen level of one kind of piece, a row of "equ_add_table": the
// bonuses a piece at this level holds and the silver that strengthening a
// piece to this level costs. A partner's piece has the same levels
// (MateEquipAddTableVO), so both tables read their rows here.
class EquAddTableVO : public ITableRow, public BaseAttrs {
public:
    int lv = 0;
    int quality = 0;
    int mainType = 0;
    int minorType = 0;
    // Silver to strengthen to this level.
    int needMoney = 0;

    // The row's first ten cells, in the order above.
    void read(const TableRows::Row& cells) {
        lv = cells[0].toInt();
        quality = cells[1].toInt();
        mainType = cells[2].toInt();
        minorType = cells[3].toInt();
        maxHp = cells[4].toInt();
        normalAtt = cells[5].toInt();
        magicAtt = cells[6].toInt();
        normalDef = cells[7].toInt();
        magicDef = cells[8].toInt();
        needMoney = cells[9].toInt();
    }

    rt::Value field(std::string_view f) const override {
        if (f == "lv") return lv;
        if (f == "quality") return quality;
        if (f == "mainType") return mainType;
        if (f == "minorType") return minorType;
        if (f == "needMoney") return needMoney;
        return attrField(f);
    }
};
