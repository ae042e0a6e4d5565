#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The VIP window, whose tabs include recharge and pay-back; opened through
// the frame host.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class VipFrame : public StandInFrame {
public:
    explicit VipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "VipFrame") {}
};
