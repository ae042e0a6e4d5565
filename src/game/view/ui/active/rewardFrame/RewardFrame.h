#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The reward window of the desktop's reward button.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class RewardFrame : public StandInFrame {
public:
    explicit RewardFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "RewardFrame") {}
};
