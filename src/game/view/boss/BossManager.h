#pragma once

#include "engine/util/StandIn.h"

// The world boss's scene and fight entry; listens for the end of the boss
// fight once that fight exists.
// stand-in: subsystem 8 (fights)
class BossManager {
public:
    static void init() {}
    // A tap on the world boss (building type 19): enters the boss scene, or
    // starts the boss fight when the player is already there.
    static void clickBoss(int /*type*/) { StandIn::reached("BossManager"); }
};
