#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The dialog of the training dummy, with the NPC list in BuildingData::woodData.
// stand-in: subsystem 9 (tasks and scripted events)
class WoodDialogFrame : public StandInPopup {
public:
    explicit WoodDialogFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "WoodDialogFrame") {}
};
