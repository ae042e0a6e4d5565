#pragma once

// The guild levels: which buildings and guardian animals each level opens.
// stand-in: subsystem 17 (league)
class LeagueTable {
public:
    // The lowest guild level from 1 to 10 that opens the building type; 0
    // when none does.
    static int getBuildingOpenLv(int /*type*/) { return 0; }
};
