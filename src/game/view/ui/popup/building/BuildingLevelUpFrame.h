#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BuildingInfo;
class PopupSkinLoad;

// The window of the six home buildings the player raises, one panel each
// (BuildingInfo) with its level, the time and silver of the next level and
// its own level-up button. Opened by the building queue's free row and by
// the own building popup when the main hall is too low. It draws the levels
// when it shows; a panel redraws after its own level-up effect.
class BuildingLevelUpFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.BulidingLevelUpMc";
    static constexpr int PANELS = 6;

    explicit BuildingLevelUpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~BuildingLevelUpFrame() override;

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    // The panel of building type 1 to 6.
    const std::shared_ptr<BuildingInfo>& info(int type) const { return buildingInfoVector[type - 1]; }

    std::array<std::shared_ptr<BuildingInfo>, PANELS> buildingInfoVector;

private:
    void load();
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onClick(const rt::Value& target);

    PopupCover cover_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
};
