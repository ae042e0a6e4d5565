#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The gift-code window.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class CdKeyFrame : public StandInFrame {
public:
    explicit CdKeyFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "CdKeyFrame") {}
};
