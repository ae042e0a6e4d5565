#pragma once

#include <string>
#include <string_view>

#include "game/data/table/ITableRow.h"

// One kind of equipment, a row of "equ_table". So far the columns that a
// reward reads; the table's reader and its other columns come with the
// equipment tables.
// stand-in: subsystem 11 (equipment and smithy)
class EquTableVO : public ITableRow {
public:
    int id = 0;
    std::string name;
    int icon = 0;
    int quality = 0;
    // Description template.
    std::string txt;
    int maxHp = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;
    // The slot kind and its sub-kind.
    int mainType = 0;
    int minorType = 0;
    int lv = 0;
    // Sockets the piece can have.
    int holeNum = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "icon") return icon;
        if (f == "quality") return quality;
        if (f == "txt") return txt;
        if (f == "maxHp") return maxHp;
        if (f == "normalAtt") return normalAtt;
        if (f == "magicAtt") return magicAtt;
        if (f == "normalDef") return normalDef;
        if (f == "magicDef") return magicDef;
        if (f == "mainType") return mainType;
        if (f == "minorType") return minorType;
        if (f == "lv") return lv;
        if (f == "holeNum") return holeNum;
        return {};
    }
};
