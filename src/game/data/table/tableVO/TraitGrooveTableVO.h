#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One trait groove, a row of "mate_trait_groove_table": the partner level from
// which it may be unlocked.
class TraitGrooveTableVO : public ITableRow {
public:
    // 1 to 8.
    int grooveId = 0;
    int needLv = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "grooveId") return grooveId;
        if (f == "needLv") return needLv;
        return {};
    }
};
