#pragma once

#include <array>
#include <string_view>

struct VipTableVO;

// The VIP table's fields as the privileges list shows them, in list order:
// the field's place is its icon's frame - 1. A line is the message before,
// the value, and the message after.
struct VipPrivilege {
    enum class Shown {
        SUM,        // the level's value plus the base row's
        ALONE,      // the level's value alone
        PERCENT,    // the level's ratio as a whole percentage, then "%"
        FLAG,       // the line alone, no value
        FIXED_SIX,  // the inn's sixth seat or stove: the text "6"
        NEVER,      // kept in the table, never listed
    };

    std::string_view field;
    // The field's value in a row, a set flag as 1.
    double (*read)(const VipTableVO&);
    int before;
    Shown shown;
    int after;  // 0: nothing after

    static const std::array<VipPrivilege, 32>& all();
};
