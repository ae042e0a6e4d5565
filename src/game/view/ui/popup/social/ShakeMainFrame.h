#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The shake popup, which finds players nearby to team up with.
// stand-in: subsystem 16 (social)
class ShakeMainFrame : public StandInPopup {
public:
    explicit ShakeMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "ShakeMainFrame") {}
};
