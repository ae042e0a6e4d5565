#pragma once

#include <memory>

#include "game/view/fight/Fight2D.h"
#include "game/view/fight/Fight3D.h"

// The fight controller. The roots hand it the overlay and the scene they
// make; the layer stack ends a fight through close when layer 3 goes. The
// playback itself comes with the fights.
// stand-in: subsystem 8 (fights)
class FightMain {
public:
    static inline std::shared_ptr<Fight2D> fight2D;
    static inline std::shared_ptr<Fight3D> fight3D;

    static void init() {}
    // Ends the fight on screen: its listeners, scene, overlay, seats and sound.
    static void close() {}
};
