#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

// The guide player of the scripted task events: the tutorials that point the
// player at one control after another. Its overlay `skin` (click hole,
// guide figure, pointing hand) is shared by every guide and made with the
// first guide step; until the guides are built there is none. The tips
// manager counts a touch on it as a touch inside the open tooltip, so a
// guide can point at a tooltip button without closing the tooltip.
// stand-in: subsystem 9 (tasks and scripted events)
class Guide {
public:
    static inline std::shared_ptr<rt::Sprite> skin;
};
