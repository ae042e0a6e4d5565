#pragma once

#include <string>
#include <string_view>

#include "game/data/table/ITableRow.h"

// One partner kind of the partner catalogue "mate_recruit_table". So far the
// columns that a reward reads; the table's reader and its other columns come
// with the partner tables.
// stand-in: subsystem 12 (partners)
class MateRecruitTableVO : public ITableRow {
public:
    int id = 0;
    std::string name;
    // Description (the memoir page).
    std::string txt;
    // Portrait id.
    int icon = 0;
    // 2 to 6.
    int quality = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "txt") return txt;
        if (f == "icon") return icon;
        if (f == "quality") return quality;
        return {};
    }
};
