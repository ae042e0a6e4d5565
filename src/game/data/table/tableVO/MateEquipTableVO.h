#pragma once

#include <string>
#include <string_view>

#include "game/data/table/ITableRow.h"

// One row of the partner-equipment table "mate_equip_table". So far the
// columns that a reward reads; the table's reader and its other columns come
// with partner equipment.
// stand-in: subsystem 13 (partner equipment and traits)
class MateEquipTableVO : public ITableRow {
public:
    int id = 0;
    std::string name;
    int icon = 0;
    // Description template.
    std::string txt_1;
    int quality = 0;
    // The slot kind.
    int mainType = 0;
    // Exp to the next strengthening level.
    int needExp = 0;
    // Selling price in silver.
    int price = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "icon") return icon;
        if (f == "txt_1") return txt_1;
        if (f == "quality") return quality;
        if (f == "mainType") return mainType;
        if (f == "needExp") return needExp;
        if (f == "price") return price;
        return {};
    }
};
