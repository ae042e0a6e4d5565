// The world boss road: from the world onto the boss map, the boss screen
// behind the fence, a fight against the boss with its ranking board that is
// lost, the revive, a boost switched on, and the end of the event sending
// the player home.
#include <gtest/gtest.h>

#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/map/MapData.h"
#include "game/view/boss/BossManager.h"
#include "game/view/boss/ReviveFrame.h"
#include "game/view/boss/WorldBossFrame.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"

namespace {

class WorldBossRoadTest : public tovan::test::LoginRoad {
protected:
    static bool bossScreenIsUp() {
        const auto& ui = UiLayer::instance;
        return ui && ui->boss && ui->boss->isShown() && ui->boss->stage() && !BigProgress::isShow();
    }
};

// For this road the boss wins the round, the revive time comes with the
// report, and the event ends a second after a boost is switched on.
constexpr const char* LOST_FIGHT_AND_END =
    R"([{"id":1014,"type":10,"reply":[{"id":1014,"type":10,"json":[0,4]},{"id":1014,"type":11,"json":[[1,4,3,2,false,false],[[[["a",1],[],[0,0],[[0,0],[[[],[1,1],[[["b",1],0,[1,300,1,0],[]]],[]]]],[]],[["b",5],[],[0,0],[[0,0],[[[],[1,1],[[["a",4],[1,5101],[1,80,0,0],[]]],[]]]],[]],[["a",4],[],[0,0],[[0,0],[[[],[1,1],[[["b",5],0,[1,400,0,1],[]]],[]]]],[]],[["b",1],[],[0,0],[[0,0],[[[],[1,1],[[["a",1],0,[0,0,0,0],[]]],[]]]],[]]],[["a",1,10],["a",4,10]]],[[1,[[1,2,100]]],[5,[[3,3001,1]]]]]},{"id":1300,"type":7,"json":[1767226200]}]},{"id":1300,"type":8,"reply":[{"id":1300,"type":8,"json":[0]},{"id":1300,"type":10,"json":[],"delayMs":1000}]}])";

TEST_F(WorldBossRoadTest, FromTheFenceThroughALostFightAReviveAndABoostToTheEnd) {
    answerFirst(LOST_FIGHT_AND_END);
    ASSERT_NO_FATAL_FAILURE(enterTheWorld(0));
    ASSERT_TRUE(WorldBossData::isStart);

    // The boss building's tap: the boss map, after two seconds of loading.
    BossManager::clickBoss(BossManager::BOSS_BUILDING_TYPE);
    ASSERT_TRUE(road.runUntil(bossScreenIsUp, 10000)) << logged();
    EXPECT_EQ(MapData::state, MapData::BOSS);
    const auto boss = WorldBossData::getCurrBossVO();
    ASSERT_TRUE(boss);
    // Behind the fence until the wait is over, then the ranking.
    if (WorldBossData::now() <= boss->waitTime) {
        EXPECT_TRUE(WorldBossData::isWaiting);
        EXPECT_TRUE(road.find("startMc"));
        road.runFor(1000.0 * (boss->waitTime - WorldBossData::now() + 2));
    }
    EXPECT_FALSE(WorldBossData::isWaiting);
    EXPECT_TRUE(road.find("rankListMc"));
    road.runFor(500);

    // A fight against the boss: marked as a boss fight, with its board.
    BossManager::fight();
    ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng && FightMain::fight2D->isShown(); }, 30000))
        << logged();
    EXPECT_EQ(FightData::fightInfo->type, FightData::BOSS);
    ASSERT_TRUE(road.runUntil(
        [] { return FightMain::fight2D->bossRank() && FightMain::fight2D->bossRank()->stage(); }, 30000));
    ASSERT_TRUE(road.runUntil([&] { return road.find("diceBtn") != nullptr; }, 30000));
    road.runFor(500);
    ASSERT_TRUE(road.tap("diceBtn"));
    ASSERT_TRUE(road.runUntil([] { return !FightMain::isFightIng; }, 60000)) << logged();
    // Lost: the revive popup over the boss screen, counting down to the
    // revive time that came during the fight; revived at once for ingots.
    ASSERT_TRUE(road.runUntil([] { return PopupLayer::isShowing(FrameClass::of<ReviveFrame>()); }, 10000))
        << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("nowBtn") != nullptr; }, 5000));
    road.runFor(500);
    EXPECT_TRUE(road.matches("boss-revive"));
    ASSERT_TRUE(road.tap("nowBtn"));
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<ReviveFrame>()));
    ASSERT_TRUE(bossScreenIsUp());
    road.runFor(1000);

    // The boost popup: the MP boost switched on.
    ASSERT_TRUE(road.tap("upBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("mpOkBtn") != nullptr; }, 5000));
    road.runFor(500);
    ASSERT_TRUE(road.tap("mpOkBtn"));
    EXPECT_TRUE(WorldBossData::mpState);
    road.runFor(500);
    EXPECT_TRUE(road.matches("boss-boost"));

    // The end of the event: home, with the notice.
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 5000)) << logged();
    EXPECT_EQ(MapData::state, MapData::WORLD);
    EXPECT_FALSE(UiLayer::instance->boss->isShown());
    EXPECT_FALSE(WorldBossData::isStart);
}

}  // namespace
