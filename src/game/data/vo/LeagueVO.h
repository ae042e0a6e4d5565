#pragma once

#include "runtime/value/Object.h"

// stand-in: subsystem 17 (league)
// One guild. So far the fields the guild rank list reads; the rest come with
// the guild screens.
class LeagueVO : public rt::Object {
public:
    int leagueId = 0;
    int leagueStrength = 0;
};
