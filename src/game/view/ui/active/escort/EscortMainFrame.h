#pragma once

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/util/StandIn.h"
#include "game/data/escort/EscortData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/StandInFrame.h"

// The escort run, opened from the escort building of the guild station, and
// its router. So far the window's opening and the mission window's, which
// announces the new list as the window will.
// stand-in: subsystem 18 (PvP and activities)
class EscortMainFrame : public StandInFrame {
public:
    explicit EscortMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "EscortMainFrame") {}

    static void openEscort() {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<EscortMainFrame>());
    }
    static void showEscortFrame() {
        StandIn::reached("EscortMainFrame");
        EventManager::dispatchEvent(EscortData::DATA_UPDATE_ESCORT_LIST, true);
    }
};
