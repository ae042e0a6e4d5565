#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// The partner cap of one player level, a row of "mate_recruit_num_table".
class MateRecruitNumTableVO : public ITableRow {
public:
    int lv = 0;
    // The most partners a player of this level may own.
    int num = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "lv") return lv;
        if (f == "num") return num;
        return {};
    }
};
