#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The dialog of the guild's guardian animal of type 30.
// stand-in: subsystem 17 (league)
class WhiteTiger : public StandInPopup {
public:
    explicit WhiteTiger(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "WhiteTiger") {}
};
