#pragma once

#include <cstdint>

// stand-in: subsystem 17 (league)
// A guardian animal of the guild war, placed from its side's position table.
class GodVO {
public:
    int type = 0;        // 29 to 32
    int state = 0;       // 0 not shown, 2 fighting
    int fightState = 0;  // 1 attacking side
    double x = 0;
    double y = 0;
    int32_t xmlId = 0;  // building art id
    bool reverse = false;
    // The guild the animal guards, and the fight its table row starts.
    int guildId = 0;
    int fightId = 0;
};
