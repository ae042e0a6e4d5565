#pragma once

// The right-hand notice buttons of the heads-up display. Empty for now: the
// list comes with the heads-up display; a return to the login screens clears it.
// stand-in: subsystem 7 (heads-up display)
class RightFrameManager {
public:
    static void clear() {}
};
