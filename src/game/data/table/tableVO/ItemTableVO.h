#pragma once

#include <string>
#include <string_view>

#include "game/data/table/ITableRow.h"

// One row of the item table "item_table": the static definition of an item.
// So far the columns that rewards and item names read; the table's reader
// and its other columns come with the bag.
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

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "icon") return icon;
        if (f == "quality") return quality;
        if (f == "mainType") return mainType;
        if (f == "minorType") return minorType;
        if (f == "txt") return txt;
        return {};
    }
};
