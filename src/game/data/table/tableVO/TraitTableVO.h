#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One trait type at one level, a row of "mate_trait_table": its name, quality
// and icon, the attribute a worn trait adds, the experience to the next level,
// the share of its worth a swallow passes on and its sell price.
class TraitTableVO : public ITableRow {
public:
    int type = 0;
    std::string titleName;
    // Not shown.
    std::string txt;
    // From 1.
    int lv = 0;
    // 1 to 6; 4 and above count as rare.
    int quality = 0;
    int titleIcon = 0;
    // Property id of the attribute a worn trait adds.
    int attrId = 0;
    // Amount of that attribute.
    int num = 0;
    // Experience from this level to the next.
    int needExp = 0;
    // Ten-thousandths of its worth that pass to the eater.
    int expRate = 0;
    // Silver when sold.
    int price = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "type") return type;
        if (f == "titleName") return titleName;
        if (f == "txt") return txt;
        if (f == "lv") return lv;
        if (f == "quality") return quality;
        if (f == "titleIcon") return titleIcon;
        if (f == "attrId") return attrId;
        if (f == "num") return num;
        if (f == "needExp") return needExp;
        if (f == "expRate") return expRate;
        if (f == "price") return price;
        return {};
    }
};
