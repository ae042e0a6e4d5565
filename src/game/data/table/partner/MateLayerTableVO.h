#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/ITableRow.h"
#include "game/data/vo/BaseAttrs.h"

// One step of a partner layer for one quality, a row of "mate_layer_table":
// the bonuses held at the step, its will-stone cost and the partner level it
// needs.
class MateLayerTableVO : public ITableRow, public BaseAttrs {
public:
    // 1 to 5.
    int layer = 0;
    // The step within the layer, from 1.
    int lv = 0;
    int quality = 0;
    // Will-stone colour (2 to 6) and count, joined by a comma.
    std::string needWill;
    // Partner level needed to reach the step.
    int needLv = 0;
    // Carried with the row; not shown.
    int rate = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "layer") return layer;
        if (f == "lv") return lv;
        if (f == "quality") return quality;
        if (f == "needWill") return needWill;
        if (f == "needLv") return needLv;
        if (f == "rate") return rate;
        return attrField(f);
    }
};
