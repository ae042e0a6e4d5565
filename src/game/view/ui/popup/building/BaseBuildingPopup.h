#pragma once

#include "engine/util/StandIn.h"

// stand-in: subsystem 15 (home economy)
// The building popups of the player's home.
class BaseBuildingPopup {
public:
    // Opens the popup of a building type; own: of the player's own home.
    static void open(int /*type*/, bool /*own*/) { StandIn::reached("BaseBuildingPopup"); }
    // Hides the building popup on screen.
    static void hideBuildingPopup() {}
};
