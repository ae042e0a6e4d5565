#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The arena ladder of the player's own home.
// stand-in: subsystem 18 (PvP and activities)
class ArenaFrame : public StandInFrame {
public:
    explicit ArenaFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "ArenaFrame") {}
};
