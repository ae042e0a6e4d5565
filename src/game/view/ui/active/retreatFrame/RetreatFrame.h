#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The retreat, where skills are studied over time.
// stand-in: subsystem 14 (skills and cultivation)
class RetreatFrame : public StandInFrame {
public:
    explicit RetreatFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "RetreatFrame") {}
};
