#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The pharmacy of the player's home.
// stand-in: subsystem 15 (home economy)
class PharmacyFrame : public StandInFrame {
public:
    explicit PharmacyFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "PharmacyFrame") {}
};
