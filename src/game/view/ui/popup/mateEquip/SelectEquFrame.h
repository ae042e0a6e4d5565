#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The popup listing the loose partner-equipment pieces of one slot, which
// puts the chosen piece on the partner the partner panel named in
// MateEquipData. So far only the entry point the panel opens.
// stand-in: subsystem 13 (partner equipment and traits)
class SelectEquFrame : public StandInPopup {
public:
    explicit SelectEquFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "SelectEquFrame") {}
};
