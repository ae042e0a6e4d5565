#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The workshop plots of the guild station.
// stand-in: subsystem 17 (league)
class WorkshopMainFrame : public StandInFrame {
public:
    explicit WorkshopMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "WorkshopMainFrame") {}
};
