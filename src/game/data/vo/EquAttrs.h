#pragma once

#include "game/data/vo/BaseAttrs.h"

// The ten attributes a piece of equipment holds, the player's or a
// partner's: the five base ones, then rage gain, agility, hit, block and
// critical strike, in the order of the pieces' server records.
struct EquAttrs : BaseAttrs {
    int rageAdd = 0;
    int agile = 0;
    int hit = 0;
    int block = 0;
    int crit = 0;
};
