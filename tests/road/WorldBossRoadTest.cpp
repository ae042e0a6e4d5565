// The world boss road: from the world onto the boss map, the boss screen
// behind the fence, a fight against the boss with its ranking board, the
// return to the boss screen, and a boost switched on.
#include <gtest/gtest.h>

#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/map/MapData.h"
#include "game/view/boss/BossManager.h"
#include "game/view/boss/WorldBossFrame.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"

namespace {

class WorldBossRoadTest : public tovan::test::LoginRoad {
protected:
    static bool worldIsUp() {
        const auto& ui = UiLayer::instance;
        return ui && ui->fixedLayer && ui->fixedLayer->state == FixedLayer::OPEN && !BigProgress::isShow();
    }
    static bool bossScreenIsUp() {
        const auto& ui = UiLayer::instance;
        return ui && ui->boss && ui->boss->isShown() && ui->boss->stage() && !BigProgress::isShow();
    }
};

TEST_F(WorldBossRoadTest, FromTheFenceThroughAFightToABoost) {
    ASSERT_TRUE(road.sendPushesAfter(3, 6, R"([900041,"10001","",0])"));
    toStartBlock();
    startAndFetchTables();
    ASSERT_TRUE(toWorldLoading()) << logged();
    ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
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
    // Won: back on the boss screen, no revive.
    ASSERT_TRUE(road.runUntil(bossScreenIsUp, 10000)) << logged();
    road.runFor(1000);

    // The boost popup: the MP boost switched on.
    ASSERT_TRUE(road.tap("upBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("mpOkBtn") != nullptr; }, 5000));
    road.runFor(500);
    ASSERT_TRUE(road.tap("mpOkBtn"));
    EXPECT_TRUE(WorldBossData::mpState);
    road.runFor(500);
    EXPECT_TRUE(road.matches("boss-boost"));
}

}  // namespace
