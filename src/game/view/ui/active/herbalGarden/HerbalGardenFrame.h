#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class CashCowFrame;
class FarmerTips;
class GardenFrame;
class GoldRoll;
class HireFrame;
class PlantFrame;
class QvSound;
class RoleListFrame;
class Touch;

namespace herbalGarden {
class NoticeFrame;
}

// The herb garden window: the own garden or a friend's, with the top bar of
// ingots, silver and herbs, the friends strip, the plot and its farmer, the
// money tree, the farmer's hut (hiring) and the farmer tooltip. A pick of
// the tree or a harvest plays a shower and then rolls the top-bar number up.
// One gesture recogniser covers the whole skin, the tooltip included, and
// dispatches by instance name.
class HerbalGardenFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.HerbalGardenMc";
    static constexpr std::string_view RMB_SHOWER_CLASS = "asset.ui.active.hotelMc.RmbMc";
    static constexpr std::string_view DRUGS_SHOWER_CLASS = "asset.ui.active.hotelMc.DrugsMc";
    static constexpr const char* MUSIC = "sound/herbalGarden.mp3";
    // A tapped shower jumps here and plays its end.
    static constexpr int SHOWER_SKIP_FRAME = 261;
    static constexpr int NOT_YOUR_HOME_MSG = 777;
    static constexpr int HARVEST_MSG = 778;
    static constexpr int HERBS_MSG = 321;
    static constexpr int INGOTS_MSG = 273;

    explicit HerbalGardenFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~HerbalGardenFrame() override;

    static std::string skinUrl();

    void align() override;

    // The garden on view: the player's own uid for the own garden.
    int friendUid() const { return friendUid_; }
    const std::shared_ptr<GardenFrame>& garden() const { return garden_; }
    const std::shared_ptr<CashCowFrame>& cashCow() const { return cashCow_; }
    const std::shared_ptr<FarmerTips>& tips() const { return tips_; }
    const std::shared_ptr<HireFrame>& hire() const { return hire_; }
    const std::shared_ptr<PlantFrame>& plant() const { return plant_; }
    const std::shared_ptr<RoleListFrame>& roleList() const { return roleList_; }
    const std::shared_ptr<herbalGarden::NoticeFrame>& notice() const { return notice_; }
    bool showerPlaying() const;

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void showGarden(int uid);
    void fillIntimacy(int uid);
    void writeTopBar();
    void onClick(const rt::Value& target);
    void clickFarmer();
    void onGardenUpdate(const rt::Value&);
    void onGold(const rt::Value&);
    void onFriendGarden(const rt::Value& uid);
    void onRmbRoll(const rt::Value&);
    void onDrugsRoll(const rt::Value& amount);
    void onPlantShow(const rt::Value&);
    void onHireShow(const rt::Value&);
    void onRemoveFarmerUp(const rt::Value&);
    void onFunOpen(const rt::Value&);
    void playShower(const std::shared_ptr<rt::MovieClip>& shower);
    void onShowerFrame(const rt::Value&);
    void endShower(const std::shared_ptr<rt::MovieClip>& shower);
    void finishShowers();
    int moneyTree() const;

    std::shared_ptr<rt::DisplayObject> bigFrame_;
    std::shared_ptr<rt::MovieClip> rmbShower_;
    std::shared_ptr<rt::MovieClip> drugsShower_;
    std::shared_ptr<GoldRoll> rmbRoll_;
    std::shared_ptr<GoldRoll> drugsRoll_;
    std::shared_ptr<GardenFrame> garden_;
    std::shared_ptr<CashCowFrame> cashCow_;
    std::shared_ptr<FarmerTips> tips_;
    std::shared_ptr<HireFrame> hire_;
    std::shared_ptr<PlantFrame> plant_;
    std::shared_ptr<RoleListFrame> roleList_;
    std::shared_ptr<herbalGarden::NoticeFrame> notice_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<QvSound> music_;
    int friendUid_ = 0;
    int drugsAmount_ = 0;
    bool showerListening_ = false;
};
