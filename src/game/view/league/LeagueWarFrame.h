#pragma once

#include "engine/util/StandIn.h"

// The guild war's entrance: asks to enter the guild-war scene and answers
// the refusals.
// stand-in: subsystem 17 (league)
class LeagueWarFrame {
public:
    static void enterLeagueFight() { StandIn::reached("LeagueWarFrame"); }
};
