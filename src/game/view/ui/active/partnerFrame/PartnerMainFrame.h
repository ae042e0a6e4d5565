#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The partner window: the roster and each partner's pages.
// stand-in: subsystem 12 (partners)
class PartnerMainFrame : public StandInFrame {
public:
    explicit PartnerMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "PartnerMainFrame") {}
};
