#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The guild list, for players still looking for a guild.
// stand-in: subsystem 17 (league)
class LeagueMainFrame : public StandInFrame {
public:
    explicit LeagueMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "LeagueMainFrame") {}
};
