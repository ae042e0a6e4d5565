#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The mines window of the player's home.
// stand-in: subsystem 15 (home economy)
class HouseFrame : public StandInFrame {
public:
    explicit HouseFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "HouseFrame") {}
};
