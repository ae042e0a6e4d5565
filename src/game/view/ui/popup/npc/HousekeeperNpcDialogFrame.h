#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The dialog of the guild housekeeper.
// stand-in: subsystem 9 (tasks and scripted events)
class HousekeeperNpcDialogFrame : public StandInPopup {
public:
    explicit HousekeeperNpcDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "HousekeeperNpcDialogFrame") {}
};
