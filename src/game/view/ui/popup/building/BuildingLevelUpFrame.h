#pragma once

#include <memory>

#include "game/view/ui/popup/StandInPopup.h"

// The level-up popup of a home building whose queue is free.
// stand-in: subsystem 15 (home economy)
class BuildingLevelUpFrame : public StandInPopup {
public:
    explicit BuildingLevelUpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : StandInPopup(parent, "BuildingLevelUpFrame") {}
};
