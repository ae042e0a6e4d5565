#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/popup/building/BaseBuildingPopup.h"

// The popup of a building in another player's region: only the main hall
// has a page (both sides' strengths and the attack); the other buildings
// answer that the feature is not finished and close at once.
class PlayerBuildingPopup : public BaseBuildingPopup {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.PlayerBulidingPopup";
    static constexpr int NOT_FINISHED_MSG = 99989;

    explicit PlayerBuildingPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent);

    void setType(int type) override;
};
