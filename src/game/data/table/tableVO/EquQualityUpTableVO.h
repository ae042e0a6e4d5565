#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"

// One gild step, a row of "equ_quality_up_table": the quality and star it
// reaches, the gild stones it needs and its chance of success.
class EquQualityUpTableVO : public ITableRow {
public:
    int quality = 0;
    // 0 to 4.
    int star = 0;
    // Gild stones needed.
    int num = 0;
    // Whole percent; the wire holds hundredths of a percent.
    int rate = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "quality") return quality;
        if (f == "star") return star;
        if (f == "num") return num;
        if (f == "rate") return rate;
        return {};
    }
};
