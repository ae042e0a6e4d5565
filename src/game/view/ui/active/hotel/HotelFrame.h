#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The inn screen, where guests are served for silver.
// stand-in: subsystem 15 (home economy)
class HotelFrame : public StandInFrame {
public:
    explicit HotelFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "HotelFrame") {}
};
