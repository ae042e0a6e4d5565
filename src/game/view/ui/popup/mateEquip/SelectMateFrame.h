#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup choosing the partner that wears a piece.
// So far only the entry point the item tooltip opens through the popup host;
// its skin and controls come with partner equipment, which fills it in.
// stand-in: subsystem 13 (partner equipment and traits)
class SelectMateFrame : public StandInPopup {
public:
    explicit SelectMateFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "SelectMateFrame") {}
};
