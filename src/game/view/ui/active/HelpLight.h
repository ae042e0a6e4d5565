#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"

// The glow a frame puts on its help button the first time the player opens
// it. Whether it was seen is kept in the local store under the frame's skin
// class name, per server and role, so each role sees each glow once:
//
//     void BagFrame::show() {
//         ...
//         HelpLight::showOnce("asset.ui.active.ItemMc", *helpBtn);
//     }
class HelpLight {
public:
    // Adds the glow on top of button and marks it seen, unless it was seen
    // already. Returns whether it added the glow.
    static constexpr std::string_view GLOW_NAME = "helpLight";

    static bool showOnce(std::string_view skinClass, rt::DisplayObjectContainer& button);
    // Takes the glow off the button when the player taps help.
    static void remove(rt::DisplayObjectContainer& button);
    // For a frame whose help button is a plain clip: the glow goes on the
    // skin over the button, playing from its start. unseen is the frame's
    // own mark, refreshed from the store (a stored value wins, an absent one
    // leaves the mark as it was); while it holds, the store is marked seen,
    // glow becomes the new glow (null without the art) and the call returns
    // true. Otherwise glow is left as it was.
    static bool placeOnce(std::string_view skinClass, rt::DisplayObjectContainer& skin, bool& unseen,
                          std::shared_ptr<rt::DisplayObject>& glow);
};
