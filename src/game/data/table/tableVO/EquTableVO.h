#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "game/data/table/tableVO/GoodsRow.h"
#include "game/data/vo/BaseAttrs.h"

// One kind of equipment, a row of "equ_table": its name and icon, the level
// that may wear it, its slot kind (main type 1 to 8) and sub-kind, the base
// attributes and how many gem sockets it may open. The description template
// names the row's fields between hash marks; the attributes that no column
// fills (rageAdd, agile, dodge, ridCrit, hit, block, crit) stay 0 there.
// The main types: 1 helmet, 2 chest armour, 3 weapon, 4 knee guards,
// 5 necklace, 6 ring, 7 belt, 8 shoes.
class EquTableVO : public ITableRow, public GoodsRow, public BaseAttrs {
public:
    int price = 0;
    // Description template.
    std::string txt;
    int avatarId = 0;
    // Gem sockets the kind can have, 0 to 5.
    int holeNum = 0;
    // No column fills these.
    int rageAdd = 0;
    int agile = 0;
    int dodge = 0;
    int ridCrit = 0;
    int hit = 0;
    int block = 0;
    int crit = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "price") return price;
        if (f == "txt") return txt;
        if (f == "avatarId") return avatarId;
        if (f == "holeNum") return holeNum;
        if (f == "rageAdd") return rageAdd;
        if (f == "agile") return agile;
        if (f == "dodge") return dodge;
        if (f == "ridCrit") return ridCrit;
        if (f == "hit") return hit;
        if (f == "block") return block;
        if (f == "crit") return crit;
        if (auto column = goodsField(f); !column.isUndefined()) return column;
        return attrField(f);
    }
};
