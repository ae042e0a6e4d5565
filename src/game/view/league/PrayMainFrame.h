#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The shrine of the guild station.
// stand-in: subsystem 17 (league)
class PrayMainFrame : public StandInFrame {
public:
    explicit PrayMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "PrayMainFrame") {}
};
