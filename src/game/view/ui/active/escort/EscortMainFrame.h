#pragma once

#include <memory>

#include "engine/event/EventManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/StandInFrame.h"

// The escort run, opened from the escort building of the guild station.
// stand-in: subsystem 18 (PvP and activities)
class EscortMainFrame : public StandInFrame {
public:
    explicit EscortMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "EscortMainFrame") {}

    static void openEscort() {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<EscortMainFrame>());
    }
};
