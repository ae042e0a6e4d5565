// Every button of the heads-up display and of the defeat advice, tapped in
// turn by the channel role as it stands in the world: the main bar's fan,
// the head frame's VIP button and its recharge question, the desktop
// buttons, and each advice row after a lost fight. Each tap must bring up
// its own screen class with its skin in; the screen is compared at a
// quarter of its size and kept whole on the contact sheet
// snapshots/buttons.png for a person to look at, then closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "devserver/Scenario.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/server/pack/VipPack.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/achieve/AchieveFrame.h"
#include "game/view/ui/active/acu/AcuFrame.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/house/HouseFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/rewardFrame/RewardFrame.h"
#include "game/view/ui/active/skill/SkillMainFrame.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "game/view/ui/active/social/SocialFrame.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/cornucopia/CornucopiaFrame.h"
#include "game/view/ui/popup/dead/DeadFrame.h"
#include "game/view/ui/popup/dead/DeadInfo.h"
#include "game/view/ui/popup/npc/WildDialogFrame.h"
#include "game/view/ui/popup/onlineRewardFrame/OnlineRewardFrame.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "game/view/ui/popup/systemFrame/SystemFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "road/LostWildFight.h"
#include "runtime/display/DisplayObject.h"
#include "support/Snapshot.h"
#include "support/road/ContactSheet.h"

namespace {

using tovan::test::ContactSheet;

constexpr std::string_view SHEET = "buttons";

class ButtonsRoadTest : public tovan::test::LoginRoad {
protected:
    void TearDown() override {
        auto sheet = ContactSheet::compose(SHEET);
        EXPECT_TRUE(sheet) << sheet.error();
    }
    void enterWorld() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld(0));
        ASSERT_TRUE(road.runUntil([&] { return road.find("mainBar.btn") && road.find("vipBtn"); }, 10000));
        road.runFor(1500);
    }
    // Whether the screen of cls is the one on show, its skin in.
    static bool isUp(const std::shared_ptr<FrameClass>& cls, bool popup) {
        if (SmallLoading::isShow() || BigProgress::isShow()) return false;
        if (popup) return PopupLayer::isShowing(cls);
        return ActiveLayer::childFrame && ActiveLayer::instance->frameOf(cls) == ActiveLayer::childFrame;
    }
    // The screen as the window shows it: compared at a quarter, kept whole.
    void keep(const std::string& shot) {
        auto image = road.snapshot();
        ASSERT_TRUE(image) << image.error();
        EXPECT_TRUE(ContactSheet::keep(shot, image.value(), SHEET));
        EXPECT_TRUE(road.matches("buttons-" + shot));
    }
    // Taps, then waits for the screen of cls, keeps it and closes it again.
    void reach(const std::string& shot, const std::shared_ptr<FrameClass>& cls, bool popup,
               const std::function<void()>& tap) {
        SCOPED_TRACE(shot);
        ASSERT_NO_FATAL_FAILURE(tap());
        ASSERT_TRUE(road.runUntil([&] { return isUp(cls, popup); }, 10000)) << shot << logged();
        road.runFor(1200);
        ASSERT_NO_FATAL_FAILURE(keep(shot));
        if (popup) {
            PopupLayer::hide(cls);
        } else {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame && worldIsUp(); }, 10000)) << shot;
        }
        road.runFor(800);
    }
    template <typename T>
    void reachFrame(const std::string& shot, const std::function<void()>& tap) {
        reach(shot, FrameClass::of<T>(), false, tap);
    }
    template <typename T>
    void reachPopup(const std::string& shot, const std::function<void()>& tap) {
        reach(shot, FrameClass::of<T>(), true, tap);
    }
    // A tap on a button of the main bar's fan, the fan opened first.
    std::function<void()> fan(const std::string& button) {
        return [this, button] {
            ASSERT_TRUE(road.tap("mainBar.btn"));
            road.runFor(600);
            ASSERT_TRUE(road.tap("mainBar." + button)) << button << logged();
        };
    }
    std::function<void()> tap(const std::string& path) {
        return [this, path] {
            auto part = road.find(path);
            ASSERT_TRUE(part && part->visible()) << path << " is not on show" << logged();
            ASSERT_TRUE(road.tap(path)) << path;
        };
    }
    // The player's record as the server sends it, with this many ingots.
    void ingots(int rmb) {
        auto pushed = devserver::Scenario::parse(
            R"({"onConnect":[{"id":1005,"type":1,"json":["云中鹤",1,"",2,2,1,1,12,50,1000,)" +
                std::to_string(rmb) +
                R"(,95,5,6,7,8,9,1000,"",1767225600,10,3,2,5,1,0,4,0,1767225600,500,0]}]})",
            {});
        ASSERT_TRUE(pushed) << pushed.error();
        road.server().push(pushed.value().onConnect.at(0));
        ASSERT_TRUE(road.runUntil([rmb] { return PlayerData::rmb() == rmb; }, 3000));
    }
};

// The fan's buttons, the guild's too: the server opens the guild function
// as it does for a role that has reached it. The go-home button casts the
// role home and opens no screen; the guild button of a role in a guild, as
// the demo role is, enters the guild station, so it comes last.
TEST_F(ButtonsRoadTest, EachButtonOfTheMainBarOpensItsScreen) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    FunOpenData::data[FunOpenConfig::LEAGUE] = true;
    EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, FunOpenConfig::LEAGUE);
    road.runFor(200);
    ASSERT_TRUE(road.tap("mainBar.btn"));
    road.runFor(1000);
    ASSERT_NO_FATAL_FAILURE(keep("1-00-fan"));
    ASSERT_TRUE(road.tap("mainBar.btn"));
    road.runFor(600);
    reachFrame<TaskMainFrame>("1-01-task", fan("taskBtn"));
    reachFrame<SocialFrame>("1-03-social", fan("socialBtn"));
    reachFrame<LineupMainFrame>("1-04-formation", fan("lineupBtn"));
    reachFrame<AcuFrame>("1-05-acupoints", fan("acuBtn"));
    reachFrame<SkillMainFrame>("1-06-skills", fan("skillBtn"));
    reachFrame<PartnerMainFrame>("1-07-partners", fan("partnerBtn"));
    reachFrame<BagFrame>("1-08-bag", fan("itemBtn"));
    reachPopup<SystemFrame>("1-09-system", fan("systemBtn"));
    reachFrame<InstanceFrame>("1-10-instance", fan("instanceBtn"));
    reachFrame<SmithyMainFrame>("1-11-smithy", fan("smithyBtn"));
    reachFrame<HouseFrame>("1-12-mines", fan("house"));

    ASSERT_NO_FATAL_FAILURE(fan("leagueBtn")());
    ASSERT_TRUE(road.runUntil([] { return MapData::state == MapData::GANG && worldIsUp(); }, 15000))
        << logged();
    road.runFor(1500);
    ASSERT_NO_FATAL_FAILURE(keep("1-13-guild-station"));
}

// The VIP button, and the vitality purchase without the ingots for it,
// whose recharge question leads to the VIP window too.
TEST_F(ButtonsRoadTest, TheHeadFramesButtonsOpenTheVipWindow) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    reachFrame<VipFrame>("2-01-vip", tap("vipBtn"));
    ASSERT_NO_FATAL_FAILURE(ingots(0));
    reachFrame<VipFrame>("2-02-recharge-question", [this] {
        ASSERT_TRUE(road.tap("buyBtn"));
        ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 3000)) << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("trueBtn"));  // the purchase's question
        road.runFor(500);
        ASSERT_TRUE(NormalWarn::isShowing()) << "no recharge question" << logged();
        ASSERT_TRUE(road.tap("trueBtn"));  // the recharge question
    });
}

// The first-recharge button of a channel that takes payments inside the
// game asks the channel at once and opens no screen; after the first
// recharge (the server's message, raised on the hub) the same corner is the
// pay-back page's button. The cornucopia opens as the server opens its
// function.
TEST_F(ButtonsRoadTest, EachDesktopButtonOpensItsScreen) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    FunOpenData::data[FunOpenConfig::CORNUCOPIA_PRIZE] = true;
    EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, FunOpenConfig::CORNUCOPIA_PRIZE);
    road.runFor(200);
    reachFrame<RewardFrame>("3-01-rewards", tap("exerciseBtn"));
    reachPopup<OnlineRewardFrame>("3-02-online-prize", tap("onlineRewardBtn"));
    reachPopup<ShakeMainFrame>("3-03-shake", tap("shakeBtn"));
    reachFrame<AchieveFrame>("3-04-achievements", tap("targetBtn"));
    reachPopup<CornucopiaFrame>("3-05-cornucopia", tap("cornucopiaBtn"));
    EventManager::dispatchEvent(VipPack::eventOf(VipPack::FINISH_FIRST_CHARGE), true);
    road.runFor(200);
    reachFrame<VipFrame>("3-06-pay-back", tap("clickBtn"));
}

// The advice after a lost wild fight, shown again for each of its rows as
// the next lost fight would show it: each row's button opens its screen.
TEST_F(ButtonsRoadTest, EachRowOfTheDefeatAdviceOpensItsScreen) {
    answerFirst(tovan::test::LOST_WILD_FIGHT);
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    auto monster = std::make_shared<MapWildNpcInfo>();
    monster->name = "山贼";
    monster->x = 1800;
    monster->y = 900;
    WildNpcManager::currentInfo = monster;
    PopupLayer::show(FrameClass::of<WildDialogFrame>());
    ASSERT_TRUE(road.runUntil([&] { return road.find("attBtn") != nullptr; }, 5000));
    road.runFor(500);
    ASSERT_TRUE(road.tap("attBtn"));
    if (road.runUntil([&] { return road.find("trueBtn") != nullptr; }, 1000)) {
        ASSERT_TRUE(road.tap("trueBtn"));
    }
    ASSERT_TRUE(
        road.runUntil([&] { return FightMain::isFightIng && road.find("diceBtn") != nullptr; }, 30000))
        << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("diceBtn"));
    ASSERT_TRUE(road.runUntil([] { return !FightMain::isFightIng; }, 60000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("tile_0.btn") != nullptr; }, 10000)) << logged();
    road.runFor(500);
    ASSERT_NO_FATAL_FAILURE(keep("4-00-advice"));

    const auto rows = DeadInfo::getData();
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int id = rows[i].first;
        const ScreenRoute::Route route = ScreenRoute::ofDeadAdvice(id);
        ASSERT_TRUE(route) << "advice " << id << " leads nowhere";
        const std::string tile = "tile_" + std::to_string(i) + ".btn";
        reach("4-0" + std::to_string(i + 1) + "-advice-" + std::to_string(id), route.cls,
              route.host == ScreenRoute::Host::POPUP, [&] {
                  if (!PopupLayer::isShowing(FrameClass::of<DeadFrame>())) {
                      PopupLayer::show(FrameClass::of<DeadFrame>());
                      ASSERT_TRUE(road.runUntil([&] { return road.find(tile) != nullptr; }, 5000));
                      road.runFor(500);
                  }
                  ASSERT_TRUE(road.tap(tile)) << tile;
              });
    }
}

}  // namespace
