#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One recruit desk, a row of "mate_recruit_par_table": its cool-down length
// and the ingot price of a paid recruit there.
class MateRecruitParTableVO : public ITableRow {
public:
    // Desk 1 to 3.
    int type = 0;
    // Cool-down length in seconds.
    int cd = 0;
    // Ingots for a paid recruit.
    int cost = 0;
    // Carried with the row; not shown.
    int mateQuality = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "type") return type;
        if (f == "cd") return cd;
        if (f == "cost") return cost;
        if (f == "mateQuality") return mateQuality;
        return {};
    }
};
