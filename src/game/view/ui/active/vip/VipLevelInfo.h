#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The VIP level strip at the top of the pay-back page, after the first recharge.
// The page that holds it creates it and shows it with itself.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class VipLevelInfo : public StandInPopup {
public:
    explicit VipLevelInfo(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "VipLevelInfo") {}
};
