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

namespace {

// For this road the monster's attack is accepted and the monster wins the
// round; the fight's end brings no prizes.
constexpr const char* LOST_WILD_FIGHT =
    R"([{"id":1021,"type":1,"reply":[{"id":1021,"type":1,"json":[0]},{"id":1014,"type":2,"json":[[0,0,101],[[["a",1,1,0,0,0],[1,"少侠",0,0,0,0,0,1,0,11,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[600,20],[600,10,10,5,5,100,10,10,0,0,0,0,0],[null,null,null,null,null,null],[null,null,null],[null,null,null]],[["a",4,1,0,0,0],[4,"林冲",0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[500,20],[500,10,10,5,5,100,10,10,0,0,0,0,0],[null,null,null,null,null,null],[null,null,null],[null,null,null]]],[[["b",1,1,0,0,0],[1,"山贼",0,0,0,0,0,101,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[300,20],[300,10,10,5,5,100,10,10,0,0,0,0,0],[null,null,null,null,null,null],[null,null,null],[null,null,null]],[["b",5,1,0,0,1],[5,"山贼头目",0,0,0,0,0,102,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[400,20],[400,10,10,5,5,100,10,10,0,0,0,0,0],[null,null,null,null,null,null],[null,null,null],[null,null,null]]],[],[]]}]},{"id":1014,"type":10,"reply":[{"id":1014,"type":10,"json":[0,4]},{"id":1014,"type":11,"json":[[1,4,3,2,false,false],[[[["a",1],[],[0,0],[[0,0],[[[],[1,1],[[["b",1],0,[1,300,1,0],[]]],[]]]],[]],[["b",5],[],[0,0],[[0,0],[[[],[1,1],[[["a",4],[1,5101],[1,80,0,0],[]]],[]]]],[]],[["a",4],[],[0,0],[[0,0],[[[],[1,1],[[["b",5],0,[1,400,0,1],[]]],[]]]],[]],[["b",1],[],[0,0],[[0,0],[[[],[1,1],[[["a",1],0,[0,0,0,0],[]]],[]]]],[]]],[["a",1,10],["a",4,10]]],[[1,[[1,2,100]]],[5,[[3,3001,1]]]]]}]},{"id":1014,"type":3,"reply":[]}])";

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
