#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The dialog of the travelling businessman.
// stand-in: subsystem 9 (tasks and scripted events)
class BusinessDialogFrame : public StandInPopup {
public:
    explicit BusinessDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "BusinessDialogFrame") {}
};
