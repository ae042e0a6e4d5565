#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The formation window: the player's formations on the nine-cell grid and
// the fighting party list.
// stand-in: subsystem 12 (partners)
class LineupMainFrame : public StandInFrame {
public:
    explicit LineupMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "LineupMainFrame") {}
};
