#pragma once

#include "engine/util/StandIn.h"

// stand-in: subsystem 9 (tasks and scripted events)
// The NPC dialog that offers the lottery, the quiz and gift codes. So far
// its opening, once the server has said which of the three it shows.
class WRQiuziFrame {
public:
    static void show() { StandIn::reached("WRQiuziFrame"); }
};
