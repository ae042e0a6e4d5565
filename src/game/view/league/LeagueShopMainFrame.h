#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The guild shop of the guild station.
// stand-in: subsystem 17 (league)
class LeagueShopMainFrame : public StandInFrame {
public:
    explicit LeagueShopMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "LeagueShopMainFrame") {}
};
