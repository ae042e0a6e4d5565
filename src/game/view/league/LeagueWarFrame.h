#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/StandInFrame.h"

// The guild war's entrance: asks to enter the guild-war scene and answers
// the refusals.
// stand-in: subsystem 17 (league)
class LeagueWarFrame : public StandInFrame {
public:
    explicit LeagueWarFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "LeagueWarFrame") {}

    static void enterLeagueFight() { StandIn::reached("LeagueWarFrame"); }
};
