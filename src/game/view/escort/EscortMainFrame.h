#pragma once

#include "engine/event/EventManager.h"
#include "engine/util/StandIn.h"
#include "game/data/escort/EscortData.h"

// stand-in: subsystem 18 (PvP and activities)
// The escort router. So far the mission window's opening, which announces
// the new list as the window will.
class EscortMainFrame {
public:
    static void showEscortFrame() {
        StandIn::reached("EscortMainFrame");
        EventManager::dispatchEvent(EscortData::DATA_UPDATE_ESCORT_LIST, true);
    }
};
