#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The guild daily-task window.
// stand-in: subsystem 17 (league)
class LeagueTaskFrame : public StandInFrame {
public:
    explicit LeagueTaskFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "LeagueTaskFrame") {}
};
