#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The guild hall of the guild station.
// stand-in: subsystem 17 (league)
class LeagueHouseFrame : public StandInFrame {
public:
    explicit LeagueHouseFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "LeagueHouseFrame") {}

    // The next opening starts on the list of applications.
    static inline bool isGoto = false;
};
