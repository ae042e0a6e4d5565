#pragma once

#include "runtime/value/Value.h"

// stand-in: subsystem 17 (league)
// The guild daily task table. The server pushes its rows on its own, so it
// counts as loaded at once; reading the rows comes with the guild tasks.
class LeagueDailyTaskTable {
public:
    static void init();
};
