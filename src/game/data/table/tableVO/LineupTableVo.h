#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/data/table/ITableRow.h"

// One formation kind, a row of "lineup_table": its name and icon in the
// formation list. Each cell may carry a bonus, a text and a value; no column
// of the table fills them, so every cell holds ("", 0).
class LineupTableVo : public ITableRow {
public:
    struct GridBonus {
        std::string text;
        int value = 0;
    };

    int id = 0;
    std::string name;
    int iconId = 0;
    // Read from the table; nothing depends on it.
    int lv = 0;
    int isDisable = 0;
    // Cells 1 to 9; entry 0 is no cell.
    std::array<GridBonus, 10> gridVector{};

    rt::Value field(std::string_view f) const override {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "iconId") return iconId;
        if (f == "lv") return lv;
        return {};
    }
};
