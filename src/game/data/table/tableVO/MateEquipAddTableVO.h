#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/table/tableVO/EquAddTableVO.h"

// One strengthen level of one kind of partner equipment, a row of
// "mate_equip_add_table": the values at that level and its silver price, as
// a piece of the player's has them, and one cell more.
class MateEquipAddTableVO : public EquAddTableVO {
public:
    // Not read: the cool-down's end comes with the strengthen reply.
    int cd = 0;

    rt::Value field(std::string_view f) const override {
        if (f == "cd") return cd;
        return EquAddTableVO::field(f);
    }
};
