#pragma once

#include "engine/util/StandIn.h"
#include "game/view/ui/progress/SmallLoading.h"

// Message 1096: the lottery tickets of the ticket NPC. The NPC's tap shows
// the busy indicator and asks whether the ticket popup may open; the reply
// closes the indicator. Until the message exists the answer is at once.
// stand-in: subsystem 18 (PvP and activities)
class TicketPack {
public:
    static void isShow() {
        StandIn::reached("TicketPack");
        SmallLoading::hide();
    }
};
