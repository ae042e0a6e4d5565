// The mine's road: the home region's mine, tapped in the world, opens its
// popup with the free attack view; a first attack is refused (the mine is
// under its protection time), a second takes it at once, and the popup
// comes back as the player's own guarded mine with the hold's countdown;
// giving it up frees the mine again, and the popup closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/MineData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/house/HouseFrame.h"
#include "game/view/ui/active/house/MineFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/building/MinePopup.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

class HomeMineRoadTest : public tovan::test::LoginRoad {
protected:
    std::shared_ptr<rt::MovieClip> skin() {
        return std::dynamic_pointer_cast<rt::MovieClip>(road.find("mineMc"));
    }
    bool shown() { return skin() && skin()->parent() && PopupLayer::isShowing(FrameClass::of<MinePopup>()); }
    int view() { return skin() ? skin()->currentFrame() : 0; }
    // What a tap on the home region's mine does: the building's route opens
    // the popup, then the tapped record names the region. The mine stands
    // out of sight of where the role enters, so the road taps its record.
    void tapMine() {
        ASSERT_TRUE(MyRegData::regVO) << logged();
        auto vo = MyRegData::regVO->buildingVOList[12].lock();
        ASSERT_TRUE(vo) << "the home region's layout holds no mine" << logged();
        ASSERT_EQ(vo->regVO, MyRegData::regVO);
        ScreenRoute::open(ScreenRoute::ofBuilding(12), true);
        EventManager::dispatchEvent(BuildingView::CLICK_VO,
                                    rt::Value(std::static_pointer_cast<rt::Object>(vo)));
    }
    void confirmHealth() {
        road.runFor(300);
        if (NormalWarn::isShowing()) ASSERT_TRUE(road.tap("trueBtn"));
    }
};

TEST_F(HomeMineRoadTest, TheMineIsRefusedThenTakenGuardedAndGivenUp) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(tapMine());
    ASSERT_TRUE(road.runUntil([&] { return shown(); }, 5000)) << logged();
    road.runFor(500);
    EXPECT_EQ(view(), MinePopup::ATTACK_VIEW);
    EXPECT_TRUE(road.matches("mine-free"));

    answerFirst(R"([{"id":1023,"type":2,"reply":[{"id":1023,"type":2,"json":[0,4]}]}])");
    road.server().setScenario(road.scenario());
    ASSERT_TRUE(road.tap("mineMc.attBtn"));
    ASSERT_NO_FATAL_FAILURE(confirmHealth());
    ASSERT_TRUE(road.runUntil([&] { return heard("1023/2"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000));
    road.runFor(300);
    EXPECT_TRUE(toasted(1154)) << logged();
    EXPECT_FALSE(shown());
    road.scenario().rules.erase(road.scenario().rules.begin());
    road.server().setScenario(road.scenario());
    road.runFor(2500);

    ASSERT_NO_FATAL_FAILURE(tapMine());
    ASSERT_TRUE(road.runUntil([&] { return shown(); }, 3000)) << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("mineMc.attBtn"));
    ASSERT_NO_FATAL_FAILURE(confirmHealth());
    ASSERT_TRUE(road.runUntil([&] { return shown() && toasted(MinePopup::TAKEN_MSG); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return view() == MinePopup::OWN_VIEW; }, 3000)) << logged();
    road.runFor(1200);
    auto left = std::dynamic_pointer_cast<rt::TextField>(road.find("mineMc.timeMc.leaveTimeTxt"));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->text().substr(0, 3), "00:");
    EXPECT_TRUE(road.matches("mine-own"));

    ASSERT_TRUE(road.tap("mineMc.delBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1023/7"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return view() == MinePopup::ATTACK_VIEW; }, 3000)) << logged();
    EXPECT_FALSE(SmallLoading::isShow());
    ASSERT_TRUE(road.tap("mineMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(shown());
}

// The mine just taken is listed in the mines window, which the main hall's
// levy button opens; its card gives it up behind the question.
TEST_F(HomeMineRoadTest, TheMinesWindowListsTheTakenMineAndGivesItUp) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(tapMine());
    ASSERT_TRUE(road.runUntil([&] { return shown(); }, 5000)) << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("mineMc.attBtn"));
    ASSERT_NO_FATAL_FAILURE(confirmHealth());
    ASSERT_TRUE(
        road.runUntil([&] { return MineData::mineList.size() == 1 && view() == MinePopup::OWN_VIEW; }, 3000))
        << logged();
    ASSERT_TRUE(road.tap("mineMc.closeBtn"));
    road.runFor(2500);

    ScreenRoute::open(ScreenRoute::ofBuilding(1), true);
    ASSERT_TRUE(road.runUntil([&] { return road.find("bulidingUpMc.levyBtn") != nullptr; }, 3000))
        << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("bulidingUpMc.levyBtn"));
    auto house = [] { return std::dynamic_pointer_cast<HouseFrame>(ActiveLayer::childFrame); };
    ASSERT_TRUE(
        road.runUntil([&] { return house() && house()->skin() && road.find("houseMc.mineMc1"); }, 5000))
        << logged();
    road.runFor(1200);
    ASSERT_TRUE(house()->card(1)->mine);
    EXPECT_TRUE(house()->card(1)->skin()->visible());
    EXPECT_FALSE(house()->card(2)->skin()->visible());
    EXPECT_TRUE(road.matches("mines-window"));

    ASSERT_TRUE(road.tap("houseMc.mineMc1.closeBtn1"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    ASSERT_TRUE(road.tap("falseBtn"));  // declined: nothing is sent
    road.runFor(300);
    EXPECT_FALSE(heard("1023/7"));
    ASSERT_TRUE(road.tap("houseMc.mineMc1.closeBtn1"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1023/7") && MineData::mineList.empty(); }, 3000))
        << logged();
    road.runFor(300);
    EXPECT_FALSE(house()->card(1)->skin()->visible());
    ASSERT_TRUE(road.tap("houseMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
}

// The main bar's fan carries the mines button above the smithy's.
TEST_F(HomeMineRoadTest, TheMainBarsMinesButtonOpensTheMinesWindow) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(road.tap("mainBar.btn"));
    road.runFor(1000);
    EXPECT_TRUE(road.matches("main-bar-mines-button"));
    ASSERT_TRUE(road.tap("mainBar.house")) << logged();
    auto house = [] { return std::dynamic_pointer_cast<HouseFrame>(ActiveLayer::childFrame); };
    ASSERT_TRUE(
        road.runUntil([&] { return house() && house()->skin() && road.find("houseMc.closeBtn"); }, 5000))
        << logged();
    road.runFor(1200);  // the window's opening
    ASSERT_TRUE(road.tap("houseMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
}

}  // namespace
