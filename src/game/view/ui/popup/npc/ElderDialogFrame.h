#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The dialog of the elder of the player's own home.
// stand-in: subsystem 9 (tasks and scripted events)
class ElderDialogFrame : public StandInPopup {
public:
    explicit ElderDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "ElderDialogFrame") {}
};
