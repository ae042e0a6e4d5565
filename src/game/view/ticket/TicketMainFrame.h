#pragma once

#include "engine/util/StandIn.h"

// stand-in: subsystem 18 (PvP and activities)
// The lottery window. So far its opening from the lottery state's reply.
class TicketMainFrame {
public:
    static void open() { StandIn::reached("TicketMainFrame"); }
};
