#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/popup/building/BaseBuildingPopup.h"

// The popup of one of the player's own six buildings: a page per type, with
// the building's level, the cost of the next one, the level-up button and
// the buttons into the building's own screens. A type without a page (the
// task-event engine may name one) shows the popup empty of a page, closed
// only by its close button.
class BuildingPopup : public BaseBuildingPopup {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.BulidingUpMc";

    explicit BuildingPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void setType(int type) override;
};
