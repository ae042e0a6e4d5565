#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/StandInFrame.h"

// The recharge page of the VIP window; pay hands the channel a payment
// request without a preset amount.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class RechargeFrame : public StandInFrame {
public:
    explicit RechargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "RechargeFrame") {}

    static void pay() { StandIn::reached("RechargeFrame"); }
};
