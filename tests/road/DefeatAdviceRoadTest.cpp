// The defeat advice road: a wild monster attacked from its dialog wins the
// fight, the advice after the defeat shows, and its first button opens the
// screen where that advice is followed.
#include <gtest/gtest.h>

#include "game/data/map/MapWildNpcInfo.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/dead/DeadFrame.h"
#include "game/view/ui/popup/npc/WildDialogFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "road/LostWildFight.h"

namespace {

using tovan::test::LOST_WILD_FIGHT;

class DefeatAdviceRoadTest : public tovan::test::LoginRoad {
protected:
};

TEST_F(DefeatAdviceRoadTest, ALostWildFightEndsWithAdviceThatOpensItsScreen) {
    answerFirst(LOST_WILD_FIGHT);
    ASSERT_NO_FATAL_FAILURE(enterTheWorld(0));
    std::vector<const FrameClass*> opened;
    EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([&](const rt::Value& cls) {
                                       opened.push_back(cls.native<FrameClass>().get());
                                   }));

    // The monster's dialog, as a tap on the monster opens it.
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

    // The advice, its rows, and the jump of the first one.
    ASSERT_TRUE(road.runUntil([&] { return road.find("tile_0.btn") != nullptr; }, 10000)) << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("defeat-advice"));
    ASSERT_TRUE(road.tap("tile_0.btn"));
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<DeadFrame>()));
    EXPECT_FALSE(opened.empty());
}

}  // namespace
