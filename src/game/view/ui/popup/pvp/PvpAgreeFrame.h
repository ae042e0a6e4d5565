#pragma once

#include <string_view>

#include "engine/util/StandIn.h"
#include "runtime/display/Sprite.h"

// The incoming duel request. It puts itself on the tips layer through
// TipsManager::showPvp and takes itself away through hidePvp; the tips
// manager re-lays it out through align after a stage resize. Its skin,
// countdown and answers come with the duel screens.
// stand-in: subsystem 18 (PvP and activities)
class PvpAgreeFrame : public rt::Sprite {
public:
    // The answer dialog for the inviter, counting down the seconds left.
    static void show(std::string_view /*name*/, int /*camp*/, int /*left*/) {
        StandIn::reached("PvpAgreeFrame");
    }

    // Centres the dialog on the logical stage.
    virtual void align() {}
};
