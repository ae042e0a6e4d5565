#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "game/data/table/tableVO/GoodsRow.h"

// One row of the item table "item_table": the static definition of an item.
// Descriptions may name any column between hash signs, so field() answers
// every column by its name.
class ItemTableVO : public ITableRow, public GoodsRow {
public:
    // Stack size; 0: a stack has no limit.
    int maxNum = 0;
    int price = 0;
    int price_1 = 0;
    int price_2 = 0;
    int type_1 = 0;
    // The linked id: the skill of a skill book, the buff of a buff drug, the
    // gem level of a gem voucher.
    int id_1 = 0;
    // Fragments per combination.
    int num_1 = 0;
    // Description template.
    std::string txt;
    // The second description, shown under the level.
    std::string txt1;
    bool isBuy = false;
    bool isSell = false;
    // 3 silver, 2 yuanbao.
    int sellType = 0;
    int sellGold = 0;
    // Where the item comes from: one object {"type", "id"} per source. The
    // source popup writes "canIn" into a dungeon entry when it shows it.
    std::vector<rt::Value> source;

    rt::Value field(std::string_view f) const override {
        if (f == "maxNum") return maxNum;
        if (f == "price") return price;
        if (f == "price_1") return price_1;
        if (f == "price_2") return price_2;
        if (f == "type_1") return type_1;
        if (f == "id_1") return id_1;
        if (f == "num_1") return num_1;
        if (f == "txt") return txt;
        if (f == "txt1") return txt1;
        if (f == "isBuy") return isBuy;
        if (f == "isSell") return isSell;
        if (f == "sellType") return sellType;
        if (f == "sellGold") return sellGold;
        return goodsField(f);
    }
};
