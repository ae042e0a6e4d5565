#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The dialog of the guild's guardian animal of type 31.
// stand-in: subsystem 17 (league)
class Rosefinch : public StandInPopup {
public:
    explicit Rosefinch(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "Rosefinch") {}
};
