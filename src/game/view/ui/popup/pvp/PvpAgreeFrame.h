#pragma once

#include "runtime/display/Sprite.h"

// The incoming duel request. It puts itself on the tips layer through
// TipsManager::showPvp and takes itself away through hidePvp; the tips
// manager re-lays it out through align after a stage resize. Its skin,
// countdown and answers come with the duel screens.
// stand-in: subsystem 18 (PvP and activities)
class PvpAgreeFrame : public rt::Sprite {
public:
    // Centres the dialog on the logical stage.
    virtual void align() {}
};
