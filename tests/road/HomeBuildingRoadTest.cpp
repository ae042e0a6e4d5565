// The roads of the home buildings: a tap on the town's main hall opens
// another player's popup; the own main hall's popup refuses its level-up at
// the role's level; the smithy's popup puts
// the smithy's upgrade on the building queue for its time, and the queue
// bought off at once raises the level the server's region push shows; the
// building queue's free row opens the level-up window, where the pharmacy's
// silver falls short; the training dummy's attack starts its fight.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/building/BuildingLevelUpFrame.h"
#include "game/view/ui/popup/building/BuildingPopup.h"
#include "game/view/ui/popup/building/PlayerBuildingPopup.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

class HomeBuildingRoadTest : public tovan::test::LoginRoad {
protected:
    void tapAt(double x, double y) {
        road.stage().injectPointer(rt::PointerPhase::Down, x, y);
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, x, y);
        road.runFor(100);
    }
    bool toasted(int msg) {
        const std::string text = LanguageConfig::getMsg(msg);
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField() && toast->textField()->text() == text) return true;
        return false;
    }
    int sent(const std::string& frame) { return static_cast<int>(heardCount(frame)); }
    static bool popupUp() { return PopupLayer::isShowing(FrameClass::of<BuildingPopup>()); }
};

TEST_F(HomeBuildingRoadTest, TheOwnBuildingsPopupRefusesTheMainHallAndRaisesTheSmithy) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // The home's main hall at the left edge of the window.
    // The town's main hall at the left edge of the window: the town is not
    // the player's region, so its popup is another player's.
    tapAt(60, 300);
    ASSERT_TRUE(road.runUntil([&] { return road.find("playerBulidingPopup.attBtn") != nullptr; }, 3000))
        << logged();
    road.runFor(300);
    EXPECT_TRUE(road.matches("building-town-hall"));
    ASSERT_TRUE(road.tap("playerBulidingPopup.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<PlayerBuildingPopup>()));

    // The own main hall, as its tap hands its world record on.
    auto hall = MyRegData::getBuildingVO(1);
    ASSERT_TRUE(hall) << logged();
    BuildingView::onClickS(hall);
    ASSERT_TRUE(road.runUntil([&] { return road.find("bulidingUpMc.upBtn") != nullptr; }, 3000)) << logged();
    road.runFor(500);
    EXPECT_EQ(text("bulidingUpMc.nameTxt"),
              DataIdTo::buildingTypeToName(1).value_or("") + " 20" + LanguageConfig::getMsg(99999));
    EXPECT_TRUE(road.matches("building-main-hall"));

    // The main hall stands at the role's level: refused, nothing sent.
    ASSERT_TRUE(road.tap("bulidingUpMc.upBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(MyRegData::ROLE_LV_MSG)) << logged();
    EXPECT_EQ(sent("1004/3"), 0);
    ASSERT_TRUE(road.tap("bulidingUpMc.closeBtn"));
    road.runFor(3000);  // the toast goes
    EXPECT_FALSE(popupUp());

    // The smithy from its world record, as the building's tap hands it on.
    auto smithy = MyRegData::getBuildingVO(2);
    ASSERT_TRUE(smithy) << logged();
    BuildingView::onClickS(smithy);
    ASSERT_TRUE(road.runUntil([&] { return road.find("bulidingUpMc.addBtn") != nullptr; }, 3000)) << logged();
    road.runFor(300);
    EXPECT_EQ(text("bulidingUpMc.nameTxt"),
              DataIdTo::buildingTypeToName(2).value_or("") + " 10" + LanguageConfig::getMsg(99999));
    EXPECT_EQ(text("bulidingUpMc.upMc.moneyTxt"), "500");
    EXPECT_TRUE(road.matches("building-smithy"));

    const int gold = PlayerData::gold();
    ASSERT_TRUE(road.tap("bulidingUpMc.upBtn"));
    ASSERT_TRUE(road.runUntil([&] { return sent("1004/3") == 1; }, 3000)) << logged();
    EXPECT_EQ(PlayerData::gold(), gold - 500);
    // The upgrade takes the free queue for the half hour the popup named;
    // the level stays until that time runs out or is bought off.
    ASSERT_TRUE(road.runUntil([] { return !QueueData::isCanBulding(); }, 3000)) << logged();
    road.runFor(1000);
    EXPECT_FALSE(SmallLoading::isShow());
    ASSERT_FALSE(QueueData::buldingList.empty());
    EXPECT_EQ(QueueData::buldingList[0]->needTime, 1800);
    EXPECT_EQ(MyRegData::getBuildingLv(2), 10);
    EXPECT_TRUE(road.matches("building-smithy-queued"));

    // The next tap buys the queue off, a started minute an ingot; the
    // level rises with it.
    const int rmb = PlayerData::rmb();
    const int price = QueueData::getBuildingRmb(0);
    EXPECT_EQ(price, 30);
    ASSERT_TRUE(road.tap("bulidingUpMc.upBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing()) << logged();
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1031/2"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return MyRegData::getBuildingLv(2) == 11; }, 3000)) << logged();
    EXPECT_TRUE(road.runUntil([&] { return PlayerData::rmb() == rmb - price; }, 3000)) << rmb;
    EXPECT_TRUE(QueueData::isCanBulding());
    road.runFor(100);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(text("bulidingUpMc.nameTxt"),
              DataIdTo::buildingTypeToName(2).value_or("") + " 11" + LanguageConfig::getMsg(99999));
    EXPECT_TRUE(road.matches("building-smithy-raised"));
    road.runFor(1000);
    ASSERT_TRUE(road.tap("bulidingUpMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(popupUp());
}

// The training dummy's dialog starts its fight: the server answers the
// attack with the fight's start.
TEST_F(HomeBuildingRoadTest, TheTrainingDummysAttackStartsItsFight) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ScreenRoute::open(ScreenRoute::ofBuilding(18), true);
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("attBtn") != nullptr && !SmallLoading::isShow(); }, 5000))
        << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("attBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1102/1") && FightMain::isFightIng; }, 10000)) << logged();
    road.runFor(300);
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(HomeBuildingRoadTest, TheQueuesFreeRowOpensTheLevelUpWindowWhereSilverCanFallShort) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.tap("doorMc"));
    road.runFor(1000);
    ASSERT_TRUE(road.tap("buildingQueueMc_0"));
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("bulidingLevelUpMc.mc_4.levelUpBtn") != nullptr; }, 3000))
        << logged();
    road.runFor(500);
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<BuildingLevelUpFrame>()));
    EXPECT_TRUE(road.matches("building-level-up"));

    // The pharmacy's next level costs more silver than the player holds.
    ASSERT_TRUE(road.tap("bulidingLevelUpMc.mc_4.levelUpBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(MyRegData::NO_SILVER_MSG)) << logged();
    EXPECT_EQ(sent("1004/3"), 0);

    ASSERT_TRUE(road.tap("bulidingLevelUpMc.mc_3.levelUpBtn"));
    ASSERT_TRUE(road.runUntil([&] { return sent("1004/3") == 1; }, 3000)) << logged();
    road.runFor(1500);
    EXPECT_FALSE(SmallLoading::isShow());
    ASSERT_TRUE(road.tap("bulidingLevelUpMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<BuildingLevelUpFrame>()));
}

}  // namespace
