#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

// The top layer of the UI root: tooltips, the shared dialog, the duel
// request, small tips, floating texts and dragged icons. The UI root makes
// it once the public skin movie is in (the helpers it starts take their
// skins from that movie), makes the layer itself not touchable and keeps it
// above everything else it holds. It keeps no state of its own; the helpers
// that draw on it do.
class TipsLayer : public rt::Sprite {
public:
    // Makes the layer and starts every helper that draws on it.
    static std::shared_ptr<TipsLayer> create();

    TipsLayer() { setName("tipsLayer"); }
    // After a change of the stage size.
    void align();
};
