#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One level of a partner-equipment kind, a row of "mate_equip_table": name,
// icon, description template, quality, slot kind (main type 11 to 16) and
// sub-kind, the experience it gives and needs, its prices and base values. The
// next level is the row whose id is one higher; needExp 0 marks a top level.
class MateEquipTableVO : public ITableRow {
public:
    int id = 0;
    std::string name;
    int icon = 0;
    // Description template.
    std::string txt_1;
    // Not shown.
    std::string txt_2;
    int quality = 0;
    // 11 hat, 12 belt, 13 shoes, 14 weapon, 15 clothes, 16 trousers.
    int mainType = 0;
    // For a weapon, the partner skill it needs.
    int minorType = 0;
    // Experience given on top of totalExp when merged away.
    int basicExp = 0;
    // Experience that fills this level; 0 on a top level.
    int needExp = 0;
    // Sale price in silver.
    int price = 0;
    int buyPrice = 0;
    // Base life; the one field spelt with a capital P.
    int maxHP = 0;
    int normalAtt = 0;
    int magicAtt = 0;
    int normalDef = 0;
    int magicDef = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "icon") return icon;
        if (f == "txt_1") return txt_1;
        if (f == "txt_2") return txt_2;
        if (f == "quality") return quality;
        if (f == "mainType") return mainType;
        if (f == "minorType") return minorType;
        if (f == "basicExp") return basicExp;
        if (f == "needExp") return needExp;
        if (f == "price") return price;
        if (f == "buyPrice") return buyPrice;
        if (f == "maxHP") return maxHP;
        if (f == "normalAtt") return normalAtt;
        if (f == "magicAtt") return magicAtt;
        if (f == "normalDef") return normalDef;
        if (f == "magicDef") return magicDef;
        return {};
    }
};
