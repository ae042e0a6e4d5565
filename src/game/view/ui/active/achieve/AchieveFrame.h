#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The achievement window, whose rows link to their target screens.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class AchieveFrame : public StandInFrame {
public:
    explicit AchieveFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "AchieveFrame") {}
};
