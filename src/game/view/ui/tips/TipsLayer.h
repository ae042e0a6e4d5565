#pragma once

#include "runtime/display/Sprite.h"

// The top layer of the UI root: tooltips, the shared dialog, small tips and
// dragged icons. The UI root keeps it above everything else it holds. For now
// it is the bare container; its tooltips, dialogs and drag icon come with the
// tips manager.
class TipsLayer : public rt::Sprite {
public:
    TipsLayer() { setName("tipsLayer"); }
    void align() {}
};
