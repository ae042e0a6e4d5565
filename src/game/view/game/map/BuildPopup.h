#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/Sprite.h"

class IconPic;
class Map;
class RegVO;
class Touch;

// The popup of a region tapped on the world map: the owner's name, level,
// sect, position and camp, the price of the visit and the travel button.
// Travel is checked on the screen first (not the player's own home, a visit
// left today, the item or the silver) and then asked of the server; the
// client takes neither item nor silver itself.
class BuildPopup : public rt::Sprite {
public:
    static constexpr int TP_SPEND = 300;
    static constexpr int TP_ITEM = 91001;
    static constexpr EventName HIDE_MAIN_FRAME = "world_map_hide";
    static constexpr std::string_view SKIN_CLASS = "asset.ui.world.Tips";
    static constexpr double LOADING_MS = 2000;

    // Whether the player can pay for a visit: one travel item or the silver.
    static bool getTp();

    BuildPopup();
    ~BuildPopup() override;

    std::shared_ptr<RegVO> regVO;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

    void update(const std::shared_ptr<RegVO>& reg, double px, double py);
    void hide();
    bool isShowing() const { return parent() != nullptr; }
    // The travel button's tap.
    void transport();

    // The big loading screen after a successful travel, then nothing.
    static void runTravelLoading();

    // The travel item's icon and its count in the bag, shown for a visit.
    const std::shared_ptr<IconPic>& itemIcon() const { return itemIcon_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& itemNum() const { return itemNum_; }

private:
    void setText(std::string_view part, const std::string& text, bool visible = true);
    void showItem(bool on);
    void travel();
    void onClick(const rt::Value& target);

    std::shared_ptr<Touch> touch_;
    std::shared_ptr<IconPic> itemIcon_;
    std::shared_ptr<rt::DisplayObjectContainer> itemNum_;
};
