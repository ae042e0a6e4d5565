#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The first-recharge prize strip at the top of the pay-back page.
// The page that holds it creates it and shows it with itself.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class ChargeFrame : public StandInPopup {
public:
    explicit ChargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "ChargeFrame") {}
};
