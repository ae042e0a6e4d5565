#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The shares of experience, silver and qi that team mates left the player.
// stand-in: subsystem 16 (social)
class TeamSharePopup : public StandInPopup {
public:
    explicit TeamSharePopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "TeamSharePopup") {}
};
