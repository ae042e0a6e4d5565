#pragma once

#include "runtime/display/Sprite.h"

// The heads-up display over the world. The UI root makes it once and starts
// it whenever the world (or the world boss) comes to the front. Its main bar,
// head frame and the rest come with the heads-up display itself; this keeps
// the state the layer stack drives.
// stand-in: subsystem 7 (heads-up display)
class FixedLayer : public rt::Sprite {
public:
    static constexpr int OPEN = 1;
    static constexpr int CLOSE = 2;

    FixedLayer() { setName("fixedLayer"); }

    void start() { state = OPEN; }
    void stop() { state = CLOSE; }
    void align() {}
    // Leaves the guild-war mode of the main bar and its neighbours.
    void outFromLeagueWar() {}
    // Takes off the equipment cards the reward display leaves here.
    void clearEqu() {
        for (int i = numChildren() - 1; i >= 0; --i)
            if (getChildAt(i)->name() == "equ") removeChildAt(i);
    }

    int state = 0;
};
