#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The online-prize popup of the desktop's online button.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class OnlineRewardFrame : public StandInPopup {
public:
    explicit OnlineRewardFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "OnlineRewardFrame") {}
};
