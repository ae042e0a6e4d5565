#pragma once

#include <memory>

#include "game/view/ui/active/StandInFrame.h"

// The dungeon chapters.
// stand-in: subsystem 18 (PvP and activities)
class InstanceFrame : public StandInFrame {
public:
    explicit InstanceFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "InstanceFrame") {}
};
