#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup that makes a weapon from its drawing. So far only the entry
// point the item use opens through the popup host.
// stand-in: subsystem 11 (equipment and smithy)
class WeaponUpgradeFrame : public StandInPopup {
public:
    explicit WeaponUpgradeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "WeaponUpgradeFrame") {}
};
