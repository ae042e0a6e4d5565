// The herb garden's roads: the garden page's grow button opens the own
// garden, where the tree is watered, the ripe plot reaped with its herbs
// shower, a kind too long for the farmer's hire time leads to hiring, and
// a shorter kind is planted and counts down; the farmer's panel shows it
// and stops it, the herbs shown growing by the estimate.
// The ripe-plot notice opens the same window, a stock above a million
// shown whole; there the friends strip
// visits a friend whose plot was stolen bare already, and another whose soil
// is loosened and whose tree was watered today; the hut is not theirs, and
// the way home and the close button end the visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/herbalGarden/CashCowFrame.h"
#include "game/view/ui/active/herbalGarden/DrugsFrame.h"
#include "game/view/ui/active/herbalGarden/FarmerFrame.h"
#include "game/view/ui/active/herbalGarden/FarmerTips.h"
#include "game/view/ui/active/herbalGarden/GardenFrame.h"
#include "game/view/ui/active/herbalGarden/HerbalGardenFrame.h"
#include "game/view/ui/active/herbalGarden/HireFrame.h"
#include "game/view/ui/active/herbalGarden/NoticeFrame.h"
#include "game/view/ui/active/herbalGarden/PlantFrame.h"
#include "game/view/ui/active/herbalGarden/RoleListFrame.h"
#include "game/view/ui/fixed/notice/HerbalGarden.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

class HomeGardenRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<HerbalGardenFrame> garden() {
        return std::dynamic_pointer_cast<HerbalGardenFrame>(ActiveLayer::childFrame);
    }
    void waitForGarden() {
        ASSERT_TRUE(road.runUntil(
            [&] { return garden() && garden()->skin() && road.find("herbalGardenMc.floatMc2") != nullptr; },
            5000))
            << logged();
        ASSERT_TRUE(road.runUntil([&] { return heard("1025/100"); }, 3000)) << logged();
        road.runFor(800);
    }
    void settle(int ms = 500) {
        ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000)) << logged();
        road.runFor(ms);
    }
    std::string drugsText() {
        auto txt = std::dynamic_pointer_cast<rt::TextField>(road.find("herbalGardenMc.topMc.drugsTxt"));
        return txt ? txt->text() : "";
    }
};

TEST_F(HomeGardenRoadTest, TheOwnGardenWatersReapsHiresAndPlants) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // The own garden as the world draws it; a layout without it takes its route.
    if (auto own = MyRegData::getBuildingVO(HerbalGardenData::GARDEN_BUILDING))
        BuildingView::onClickS(own);
    else
        ScreenRoute::open(ScreenRoute::ofBuilding(HerbalGardenData::GARDEN_BUILDING), true);
    ASSERT_TRUE(road.runUntil([&] { return road.find("bulidingUpMc.growBtn") != nullptr; }, 3000))
        << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("bulidingUpMc.growBtn"));
    ASSERT_NO_FATAL_FAILURE(waitForGarden());
    EXPECT_EQ(garden()->friendUid(), 900041);
    // The demo's crop ripened long ago; the tree still wants the player's water.
    EXPECT_EQ(garden()->garden()->state(), GardenFrame::REAP);
    EXPECT_EQ(garden()->cashCow()->action(), CashCowFrame::WATER);
    EXPECT_EQ(garden()->roleList()->count(), 3u);
    EXPECT_TRUE(road.matches("garden-own"));

    ASSERT_TRUE(road.tap("herbalGardenMc.floatMc1.mc1"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1025/6"); }, 3000)) << logged();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_TRUE(toasted(CashCowFrame::WATERED_MSG)) << logged();
    EXPECT_EQ(garden()->cashCow()->action(), CashCowFrame::NONE);  // the push took the watering away

    // Reaping plays the herbs shower; a tap ends it sooner, then the harvest is told.
    const std::string herbsBefore = drugsText();
    ASSERT_TRUE(road.tap("herbalGardenMc.floatMc2.mc2"));
    ASSERT_TRUE(road.runUntil([&] { return garden()->showerPlaying(); }, 3000)) << logged();
    road.runFor(300);
    EXPECT_TRUE(road.matches("garden-harvest"));
    ASSERT_TRUE(road.tap("herbalGardenMc.drugsMc"));
    ASSERT_TRUE(road.runUntil([&] { return !garden()->showerPlaying(); }, 3000));
    ASSERT_TRUE(road.runUntil([&] { return toasted(HerbalGardenFrame::HARVEST_MSG); }, 2000));
    road.runFor(800);
    EXPECT_NE(drugsText(), herbsBefore);
    EXPECT_EQ(garden()->garden()->state(), GardenFrame::PLANT);

    // The longest kind outgrows the farmer's hire time: the question leads to hiring.
    ASSERT_TRUE(road.tap("herbalGardenMc.floatMc2.mc2"));
    ASSERT_TRUE(road.runUntil([&] { return garden()->plant()->isShow(); }, 2000));
    road.runFor(300);
    EXPECT_TRUE(road.matches("garden-plant"));
    ASSERT_TRUE(road.tap("growMc.kinds.drugsMc4.growBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(DrugsFrame::SHORT_HIRE_MSG)), std::string::npos);
    EXPECT_FALSE(heard("1025/2"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return garden()->hire()->isShow(); }, 2000));
    EXPECT_FALSE(garden()->plant()->isShow());
    road.runFor(300);
    EXPECT_TRUE(road.matches("garden-hire"));
    ASSERT_TRUE(road.tap("hireMc.logTagBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1025/11"); }, 3000)) << logged();
    road.runFor(300);
    EXPECT_TRUE(road.matches("garden-log"));
    ASSERT_TRUE(road.tap("hireMc.hireTagBtn"));
    road.runFor(200);
    ASSERT_TRUE(road.tap("hireMc.roleListMc.roleMc1.hireBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1025/7"); }, 3000)) << logged();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_TRUE(toasted(FarmerFrame::HIRED_MSG)) << logged();
    EXPECT_FALSE(garden()->hire()->isShow());
    EXPECT_EQ(HerbalGardenData::farmerTime, 88400);

    // Kind 1 fits now: planted, the plot counts down and the farmer works.
    road.runFor(2000);
    ASSERT_TRUE(road.tap("herbalGardenMc.floatMc2.mc2"));
    ASSERT_TRUE(road.runUntil([&] { return garden()->plant()->isShow(); }, 2000));
    road.runFor(200);
    ASSERT_TRUE(road.tap("growMc.kinds.drugsMc1.growBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1025/2"); }, 3000)) << logged();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_TRUE(garden()->garden()->counting());
    EXPECT_EQ(garden()->garden()->state(), 0);

    // The farmer's panel of a growing plot.
    ASSERT_TRUE(road.tap("herbalGardenMc.farmerMc"));
    road.runFor(1200);
    ASSERT_TRUE(garden()->tips()->isShow());
    EXPECT_EQ(garden()->tips()->frame(), FarmerTips::GROWING);
    EXPECT_TRUE(road.matches("garden-farmer-tips"));
    ASSERT_TRUE(road.tap("herbalGardenMc.buildMc"));  // the hut: the panel goes, hiring opens
    road.runFor(300);
    EXPECT_FALSE(garden()->tips()->isShow());
    ASSERT_TRUE(garden()->hire()->isShow());
    ASSERT_TRUE(road.tap("hireMc.closeBtn"));
    road.runFor(200);

    // Stopping the growth adds the estimate to the herbs shown, with no
    // roll running; the herb stock itself waits for the server.
    ASSERT_TRUE(road.tap("herbalGardenMc.farmerMc"));
    road.runFor(500);
    ASSERT_TRUE(garden()->tips()->isShow());
    const int64_t herbsShown = std::stoll(drugsText());
    const int stock = PlayerData::drug();
    ASSERT_TRUE(road.tap("herbalGardenMc.farmerTips.stopBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardCount("1025/3") == 2; }, 3000)) << logged();
    ASSERT_NO_FATAL_FAILURE(settle());
    const int64_t estimate = std::stoll(drugsText()) - herbsShown;
    EXPECT_GE(estimate, 1);
    EXPECT_LE(estimate, 100);
    EXPECT_EQ(PlayerData::drug(), stock);

    ASSERT_TRUE(road.tap("herbalGardenMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
}

TEST_F(HomeGardenRoadTest, TheNoticeOpensTheGardenAndTheStripVisitsFriends) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.runUntil(
        [] {
            return HerbalGarden::medicineBtn && HerbalGarden::medicineBtn->isAdd &&
                   HerbalGarden::medicineBtn->btn;
        },
        5000));
    // A stock above a million is shown whole: the top bar counts on from it.
    PlayerData::setDrug(1234567);
    PopupLayer::show(FrameClass::of<RightFrame>());
    road.runFor(1000);
    const auto& list = RightFrameManager::dataList;
    const auto at = std::find(list.begin(), list.end(), HerbalGarden::medicineBtn->btn);
    ASSERT_NE(at, list.end());
    ASSERT_TRUE(road.tap("tile_" + std::to_string(at - list.begin())));
    ASSERT_NO_FATAL_FAILURE(waitForGarden());
    EXPECT_EQ(drugsText(), "1234567");

    // 6001's plot was stolen bare by others already.
    ASSERT_TRUE(road.tap("herbalGardenMc.friendListMc.roleListMc.tile_0"));
    ASSERT_TRUE(
        road.runUntil([&] { return heard("1025/101") && garden()->garden()->friendHerbalGardenVO; }, 3000))
        << logged();
    road.runFor(500);
    EXPECT_EQ(garden()->friendUid(), 6001);
    EXPECT_EQ(garden()->garden()->state(), GardenFrame::STEAL);
    EXPECT_TRUE(garden()->garden()->counting());
    EXPECT_TRUE(road.matches("garden-friend"));
    ASSERT_TRUE(road.tap("herbalGardenMc.floatMc2.mc2"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1025/4"); }, 3000)) << logged();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_TRUE(toasted(775)) << logged();

    // The hut is not the player's; the friend's farmer says who he is.
    ASSERT_TRUE(road.tap("herbalGardenMc.buildMc"));
    road.runFor(200);
    EXPECT_TRUE(toasted(HerbalGardenFrame::NOT_YOUR_HOME_MSG));
    EXPECT_FALSE(garden()->hire()->isShow());
    ASSERT_TRUE(road.tap("herbalGardenMc.farmerMc"));
    road.runFor(500);
    ASSERT_TRUE(garden()->notice()->isShow());
    EXPECT_TRUE(road.matches("garden-friend-farmer"));
    ASSERT_TRUE(road.tap("noticeMc.byeBtn"));
    road.runFor(200);
    EXPECT_FALSE(garden()->notice()->isShow());
    road.runFor(2500);  // the toasts go

    // 6002: the soil is loosened for intimacy; the tree was watered today.
    ASSERT_TRUE(road.tap("herbalGardenMc.friendListMc.roleListMc.tile_1"));
    ASSERT_TRUE(road.runUntil(
        [&] { return garden()->friendUid() == 6002 && garden()->garden()->state() == GardenFrame::HELP; },
        3000))
        << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("herbalGardenMc.floatMc2.mc2"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1025/5"); }, 3000)) << logged();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_TRUE(toasted(GardenFrame::HELPED_MSG)) << logged();
    EXPECT_TRUE(toasted(GardenFrame::INTIMACY_MSG));
    EXPECT_EQ(garden()->roleList()->stateOf(6002), 2);  // fetched again: only the tree is left
    ASSERT_EQ(garden()->cashCow()->action(), CashCowFrame::WATER);
    ASSERT_TRUE(road.tap("herbalGardenMc.floatMc1.mc1"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1025/6"); }, 3000)) << logged();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_TRUE(toasted(CashCowFrame::ALREADY_MSG)) << logged();

    ASSERT_TRUE(road.tap("herbalGardenMc.myHomeBtn"));
    road.runFor(300);
    EXPECT_EQ(garden()->friendUid(), 900041);
    EXPECT_EQ(garden()->garden()->state(), GardenFrame::REAP);
    ASSERT_TRUE(road.tap("herbalGardenMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
}

}  // namespace
