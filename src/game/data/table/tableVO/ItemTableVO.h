#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One row of the item table "item_table": the static definition of an item.
// So far the columns that rewards and item names read; the table's reader
// and its other columns come with the bag.
// stand-in: subsystem 10 (bag and items)
class ItemTableVO : public ITableRow {
public:
    int id = 0;
    std::string name;
    int icon = 0;
    // 1 to 6: the colour of the name and the icon frame.
    int quality = 0;
    int mainType = 0;
    int minorType = 0;
    // Description template.
    std::string txt;
    // The second description, shown under the level.
    std::string txt1;
    int lv = 0;
    // The row's own parameter: the skill of a skill book, the count a
    // fragment needs.
    int id_1 = 0;
    int num_1 = 0;
    bool isSell = false;
    // 3 silver, 2 yuanbao.
    int sellType = 0;
    int sellGold = 0;
    // Where the item comes from: one entry per source, each a type and an id.
    std::vector<rt::Value> source;

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "icon") return icon;
        if (f == "quality") return quality;
        if (f == "mainType") return mainType;
        if (f == "minorType") return minorType;
        if (f == "txt") return txt;
        if (f == "txt1") return txt1;
        if (f == "lv") return lv;
        if (f == "id_1") return id_1;
        if (f == "num_1") return num_1;
        if (f == "isSell") return isSell;
        if (f == "sellType") return sellType;
        if (f == "sellGold") return sellGold;
        return {};
    }
};
