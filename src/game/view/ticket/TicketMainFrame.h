#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/StandInFrame.h"

// The lottery window. So far its opening from the lottery state's reply,
// which only notes it, and its class for the routes that lead to it.
// stand-in: subsystem 18 (PvP and activities)
class TicketMainFrame : public StandInFrame {
public:
    explicit TicketMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "TicketMainFrame") {}

    static void open() { StandIn::reached("TicketMainFrame"); }
};
