#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/vo/FightRoleBaseVO.h"

// The formation model. So far only what the player's record reads of it: the
// fighting party, whose entry 0 is the player's own fight role once the first
// party message is in, and the change event on which the record copies that
// role's hit points. The formations, the party messages and the barrier
// report come with the partners.
// stand-in: subsystem 12 (partners)
class LineupData {
public:
    static constexpr std::string_view UPDATE = "lineup_data_update";

    // The player's own role first, then the partners; empty before the first
    // party message, and an entry may be null.
    static inline std::vector<std::shared_ptr<FightRoleBaseVO>> teamVector;
};
