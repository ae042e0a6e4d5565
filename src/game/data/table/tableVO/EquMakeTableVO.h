#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One weapon drawing, a row of "equ_make_table": the drawing's item id, the
// weapon it upgrades, the material and how many of it, and the weapon made.
class EquMakeTableVO : public ITableRow {
public:
    // The drawing's item id.
    int itemId = 0;
    // The table id of the weapon the drawing upgrades.
    int equipId_1 = 0;
    // The material's item id.
    int id = 0;
    int num = 0;
    // The table id of the weapon made.
    int equipId_2 = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "itemId") return itemId;
        if (f == "equipId_1") return equipId_1;
        if (f == "id") return id;
        if (f == "num") return num;
        if (f == "equipId_2") return equipId_2;
        return {};
    }
};
