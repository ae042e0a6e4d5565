// The arena road: the arena building of the player's home opens the arena
// window on the ladder the server sends. The player's own slot refuses a
// challenge; a rival's challenge first clears the running cool-down for its
// ingots, plays the versus clip and the recorded fight, and back on the
// window the fight's prize is told and the new ladder drawn. The top 20
// opens its social popup on another player and closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/arena/ArenaData.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/system/SystemNotice.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/arena/ArenaFrame.h"
#include "game/view/ui/active/arena/ArenaList.h"
#include "game/view/ui/active/arena/RoleFrame.h"
#include "game/view/ui/active/arena/SocialPopup.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"

namespace {

constexpr int ARENA = 10;
constexpr int MSG_SELF = 31;

class ArenaRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<ArenaFrame> arenaFrame() {
        return std::dynamic_pointer_cast<ArenaFrame>(ActiveLayer::childFrame);
    }
};

TEST_F(ArenaRoadTest, AChallengeClearsTheCoolDownFightsAndComesBackToTheNewLadder) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(
        road.runUntil([] { return !SystemNotice::instance() || SystemNotice::instance()->isEnd; }, 60000));
    auto building = MyRegData::getBuildingVO(ARENA);
    ASSERT_TRUE(building) << "the home has an arena" << logged();
    BuildingView::onClickS(building);
    ASSERT_TRUE(road.runUntil(
        [] { return arenaFrame() && arenaFrame()->isShown() && !SmallLoading::isShow(); }, 5000))
        << logged();
    road.runFor(2000);
    ASSERT_TRUE(arenaFrame()->slot(3)->baseRoleVO);
    EXPECT_EQ(arenaFrame()->slot(3)->baseRoleVO->uid, 900041);  // behind the trial rivals
    EXPECT_GT(ArenaFrame::remaining(), 0);
    EXPECT_TRUE(road.matches("arena-window"));

    ASSERT_TRUE(road.tap("arenaMc.hitMc3"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(MSG_SELF)));
    road.runFor(2500);

    // The rival of rank 5: the cool-down is cleared first, for its ingots.
    ASSERT_TRUE(road.tap("arenaMc.hitMc0"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    const int price = ArenaFrame::clearPrice(ArenaFrame::remaining());
    EXPECT_NE(NormalWarn::text().find(std::to_string(price)), std::string::npos) << NormalWarn::text();
    EXPECT_TRUE(road.matches("arena-clear-cool-down"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng; }, 10000)) << logged();
    EXPECT_TRUE(heard("1009/6"));
    // The recording is played round by round on the player's dice.
    ASSERT_TRUE(road.runUntil([&] { return road.find("diceBtn") && !BigProgress::isShow(); }, 30000))
        << logged();
    int result = 0;
    EventManager::addEventListener(FightData::FIGHT_OVER,
                                   rt::listener([&](const rt::Value& r) { result = r.toInt(); }));
    for (int round = 0; round < 6 && result == 0; ++round) {
        road.runFor(500);
        if (road.find("diceBtn")) road.tap("diceBtn");
        road.runUntil([&] { return result != 0; }, 8000);
    }
    ASSERT_EQ(result, FightData::A_WIN) << logged();
    ASSERT_TRUE(road.runUntil(
        [] { return !FightMain::isFightIng && arenaFrame() && arenaFrame()->isShown(); }, 120000))
        << logged();
    ASSERT_TRUE(
        road.runUntil([] { return ArenaData::myTeamRankVo && ArenaData::myTeamRankVo->teamRank == 5; }, 5000))
        << logged();
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(ArenaFrame::GOT_MSG)));
    EXPECT_TRUE(ArenaData::fightPrizeList.empty());
    EXPECT_EQ(ArenaData::challengeNum, 0);
    road.runFor(3000);
    EXPECT_TRUE(road.matches("arena-after-fight"));

    ASSERT_TRUE(road.tap("arenaMc.rankListBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("arenaList.rankFrame.tile_1") != nullptr; }, 3000))
        << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("arenaList.rankFrame.tile_1"));
    road.runFor(300);
    ASSERT_TRUE(arenaFrame()->list()->social()->isShowing());
    EXPECT_TRUE(road.matches("arena-top-20"));
    ASSERT_TRUE(road.tap("arenaList.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(arenaFrame()->list()->isShowing());
    EXPECT_FALSE(arenaFrame()->list()->social()->isShowing());
    ASSERT_TRUE(road.tap("arenaMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 2000));
}

}  // namespace
