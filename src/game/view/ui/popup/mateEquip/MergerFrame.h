#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup merging other partner equipment into the piece being fed.
// So far only the entry point the item tooltip opens through the popup host;
// its skin and controls come with partner equipment, which fills it in.
// stand-in: subsystem 13 (partner equipment and traits)
class MergerFrame : public StandInPopup {
public:
    explicit MergerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "MergerFrame") {}
};
