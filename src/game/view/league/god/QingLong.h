#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The dialog of the guild's guardian animal of type 29.
// stand-in: subsystem 17 (league)
class QingLong : public StandInPopup {
public:
    explicit QingLong(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "QingLong") {}
};
