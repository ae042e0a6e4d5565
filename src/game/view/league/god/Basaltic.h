#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The dialog of the guild's guardian animal of type 32.
// stand-in: subsystem 17 (league)
class Basaltic : public StandInPopup {
public:
    explicit Basaltic(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "Basaltic") {}
};
