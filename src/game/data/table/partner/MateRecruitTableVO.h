#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One partner kind of the partner catalogue "mate_recruit_table": its name,
// memoir text, portrait, figure, type factors, weapon kind, strong attributes,
// quality, fates and the memoir points owning it is worth.
class MateRecruitTableVO : public ITableRow {
public:
    int id = 0;
    std::string name;
    // Description (the memoir page).
    std::string txt;
    // Portrait id.
    int icon = 0;
    // Figure style; up to 12 a role figure with weaponStyle.
    int styleId = 0;
    // Key into MateTypeTable.
    int type = 0;
    // Weapon kind: the minor type of the partner weapons it may wear.
    int skill = 0;
    // Property ids of its strong attributes, as texts; the first is its mark.
    std::vector<std::string> attr;
    // 2 to 6.
    int quality = 0;
    // Ids of its fates in MateRelationTable, as texts.
    std::vector<std::string> relationId;
    int weaponStyle = 0;
    // Memoir points that owning this kind is worth.
    int point = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "txt") return txt;
        if (f == "icon") return icon;
        if (f == "styleId") return styleId;
        if (f == "type") return type;
        if (f == "skill") return skill;
        if (f == "quality") return quality;
        if (f == "weaponStyle") return weaponStyle;
        if (f == "point") return point;
        return {};
    }
};
