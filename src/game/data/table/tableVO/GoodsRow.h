#pragma once

#include <string>
#include <string_view>

#include "runtime/value/Value.h"

// The columns an item row and an equipment row both open with: the id the
// bags and shops hold, the name and icon, the player level needed to use or
// wear it (for gems also the gem level), the quality (1 to 6: the colour of
// the name and the icon frame) and the main and minor kinds.
struct GoodsRow {
    int id = 0;
    std::string name;
    int icon = 0;
    int lv = 0;
    int quality = 0;
    int mainType = 0;
    int minorType = 0;

    // The column named f; undefined for any other name, so a row's own
    // field() ends with it once its other columns are asked.
    rt::Value goodsField(std::string_view f) const {
        if (f == "id") return id;
        if (f == "name") return name;
        if (f == "icon") return icon;
        if (f == "lv") return lv;
        if (f == "quality") return quality;
        if (f == "mainType") return mainType;
        if (f == "minorType") return minorType;
        return {};
    }
};
