#pragma once

#include <string>
#include <string_view>

#include "runtime/value/Object.h"

// The base of everything that sits in the bag or in a shop list: items,
// equipment, partner equipment and the shop entries. Each kind has its own
// reader that fills these two fields along with its own.
class GoodsVO : public rt::Object {
public:
    // In a bag cell.
    static constexpr std::string_view NORMAL = "normal";
    // In the bag's temporary area, from which the player must move it into a
    // free cell.
    static constexpr std::string_view TEMPORARY = "temporary";

    std::string state;
    // The goods' time stamp, in the unit its kind's reader gives it.
    double time = 0;
};
