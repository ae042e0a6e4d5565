#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup in which a partner eats experience drugs. So far only the entry
// point the item use opens through the popup host.
// stand-in: subsystem 12 (partners)
class EatExpFrame : public StandInPopup {
public:
    explicit EatExpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "EatExpFrame") {}
};
