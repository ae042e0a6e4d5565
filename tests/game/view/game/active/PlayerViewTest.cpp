/*
 * Feeds map role records into the running scene and checks the views that the player manager keeps
 * for them: when one is made, drawn, walked, teleported, tapped and disposed. A record is stored
 * in MapRoleData and announced with ADD_MAP_ROLE; from then on, changes are written to the record
 * first and then dispatched on it, and the view follows. Time passes only through frame(), which
 * advances the virtual loop and dispatches one ENTER_FRAME, so each step of a walk is under the
 * test's control.
 */
#include "game/view/game/active/PlayerView.h"

#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/game/active/RoleIcon.h"
#include "game/view/game/manager/PlayerManager.h"

namespace {

using namespace scenetest;

class PlayerViewTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        EventManager::addEventListener(PlayerManager::ADD_PLAYER_VIEW_EVENT,
                                       rt::listener([this](const rt::Value& v) { announced.push_back(v); }));
    }
    void TearDown() override {
        PlayerManager::init();
        // The tapped record is held in a static, which would otherwise carry over into the next
        // test.
        PlayerManager::currentInfo.reset();
        SceneTest::TearDown();
    }
    // A record whose summary has arrived, at the last point of moves.
    std::shared_ptr<MapRoleInfo> arrive(int uid, std::vector<rt::Point> moves, int guildId = 0) {
        auto info = std::make_shared<MapRoleInfo>();
        info->uid = uid;
        // The position has to be read before the list is moved into the record below. The list
        // must hold at least one point, since back() on an empty vector is undefined.
        info->x = moves.back().x;
        info->y = moves.back().y;
        info->moveList = std::move(moves);
        info->baseRoleVO = BaseRoleVO::serverDataToVO(worldtest::summary(uid, 1, "P" + std::to_string(uid)));
        info->baseRoleVO->styleId = 3;
        info->baseRoleVO->guildId = guildId;
        // Stored before the event goes out, so that a listener already finds the record under its
        // uid.
        MapRoleData::data[uid] = info;
        EventManager::dispatchEvent(MapRoleData::ADD_MAP_ROLE, rt::Value(info));
        return info;
    }
    std::shared_ptr<PlayerView> view(int uid) {
        // find() rather than the index operator, which would add an empty entry for a uid without
        // a view.
        auto found = PlayerManager::POOL.find(uid);
        return found == PlayerManager::POOL.end() ? nullptr : found->second;
    }
    void walk(MapRoleInfo& info, std::vector<rt::Point> moves) {
        // Only the list is replaced; the record's own x and y stay as they were. The view
        // therefore has to get its route from moveList.
        info.moveList = std::move(moves);
        info.dispatchEvent(MapRoleInfo::UPDATE, false);
    }
    std::vector<rt::Value> announced;
};

TEST_F(PlayerViewTest, NearPlayersAreDrawnAndFarOnesInOtherRegionsDropped) {
    // The camera stands at (1000, 1000) with a view of 960 by 640, so the screen spans x 520 to
    // 1480 and y 680 to 1320. This role is inside it, while x 2000 and x 5000 below are outside.
    arrive(7, {{1100, 1000}});
    auto near = view(7);
    ASSERT_TRUE(near);
    EXPECT_TRUE(inScene(*near));
    EXPECT_TRUE(near->roleIcon()->isSetInfo);
    EXPECT_EQ(near->roleIcon()->styleId, 3);
    EXPECT_TRUE(near->mouseEnabled);
    ASSERT_EQ(announced.size(), 1u);

    // Off screen in the same region: kept, but not drawn or loaded.
    arrive(8, {{2000, 1000}});
    ASSERT_TRUE(view(8));
    EXPECT_FALSE(view(8)->parent());
    EXPECT_FALSE(view(8)->roleIcon()->isSetInfo);

    // Off screen in region (1, 0): the record goes at once, with no view.
    arrive(9, {{5000, 1000}});
    EXPECT_FALSE(view(9));
    EXPECT_FALSE(MapRoleData::data.count(9));
    // Uids 7 and 8 were announced, the second although it is not drawn. The dropped uid 9 was not.
    EXPECT_EQ(announced.size(), 2u);
    // A later report for the uid makes a fresh record and view.
    arrive(9, {{1000, 1100}});
    EXPECT_TRUE(view(9));
}

TEST_F(PlayerViewTest, WalksTheOldPointsFirstAndEndsOnTheTarget) {
    auto info = arrive(7, {{1000, 1000}});
    auto v = view(7);
    std::vector<rt::Point> trail;
    v->addEventListener(BaseRole::XY_CHANGE, rt::listener([&](const rt::Value&) {
                            trail.push_back({v->x, v->y});
                        }));
    walk(*info, {{1100, 1000}});
    EXPECT_TRUE(v->isMoving);
    EXPECT_EQ(v->currentAction, "run");
    EXPECT_EQ(v->currentDir, 6);
    for (int i = 0; i < 3; ++i) frame();
    // A second list while walking comes after what is left of the first.
    walk(*info, {{1100, 1100}});
    for (int i = 0; i < 3; ++i) frame();
    // An unchanged y shows that the view is still on its first leg and has not cut across to
    // (1100, 1100).
    EXPECT_EQ(v->y, 1000);
    EXPECT_GT(v->x, 1000);
    // One long frame passes the first target: it stops on it exactly and
    // turns toward the next.
    frame(5000);
    EXPECT_EQ(v->x, 1100);
    EXPECT_EQ(v->y, 1000);
    EXPECT_EQ(v->currentDir, 2);
    frame(5000);
    EXPECT_EQ(v->x, 1100);
    EXPECT_EQ(v->y, 1100);
    EXPECT_FALSE(v->isMoving);
    EXPECT_EQ(v->currentAction, "stand");
    // One position change for each frame walked: 3 + 3 short ones and 2 long ones make 8.
    EXPECT_EQ(trail.size(), 8u);
    // The frame subscription ended with the walk.
    frame();
    EXPECT_EQ(trail.size(), 8u);
}

TEST_F(PlayerViewTest, ATeleportMovesTheViewAndTheWalkGoesOn) {
    auto info = arrive(7, {{1000, 1000}});
    auto v = view(7);
    walk(*info, {{1200, 1000}});
    frame();
    // The jump goes to a point off the route. The old target (1200, 1000) stays in force, which
    // the last two checks confirm.
    info->x = 1100;
    info->y = 900;
    info->roleState = MapRoleInfo::FIGHT_STATE;
    info->dispatchEvent(MapRoleInfo::TP_UPDATE, false);
    EXPECT_EQ(v->x, 1100);
    EXPECT_EQ(v->y, 900);
    EXPECT_EQ(v->forks()->parent(), v.get());
    EXPECT_TRUE(v->isMoving);
    frame(5000);
    EXPECT_EQ(v->x, 1200);
    EXPECT_EQ(v->y, 1000);
}

TEST_F(PlayerViewTest, TapsOpenThePopupOnlyOutsideTheWarAndBossScenes) {
    auto info = arrive(7, {{1000, 1000}});
    view(7)->onClick();
    EXPECT_EQ(PlayerManager::currentInfo, info);
    PlayerManager::currentInfo.reset();
    for (int state : {MapData::GANG_FIGHT, MapData::BOSS}) {
        // Writing the field directly, without changeState and update, leaves the view in the pool,
        // so it can still be tapped.
        MapData::state = state;
        view(7)->onClick();
        EXPECT_FALSE(PlayerManager::currentInfo);
    }
    MapData::state = MapData::WORLD;
}

TEST_F(PlayerViewTest, ASceneChangeDropsTheRecordAndDisposesTheView) {
    arrive(7, {{1000, 1000}});
    // This pointer keeps the view alive after the pool lets go of it, so that its parent can still
    // be checked.
    auto v = view(7);
    int deleted = 0;
    v->addEventListener(BaseRole::DEL, rt::listener([&](const rt::Value&) { ++deleted; }));
    MapData::changeState(MapData::GANG);
    MapData::update(3000, 1000);
    EXPECT_FALSE(view(7));
    EXPECT_FALSE(MapRoleData::data.count(7));
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(v->parent());
    // A removal for a record without a view changes nothing.
    EventManager::dispatchEvent(MapRoleData::DEL_MAP_ROLE, rt::Value(std::make_shared<MapRoleInfo>()));
}

TEST_F(PlayerViewTest, OnTheWarMapSidesGlowAndFoesAreNamedInRed) {
    PlayerData::setGuildId(5);
    LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
    LeagueData::selfLeagueVO->leagueId = 5;
    // The war state must be in place before the roles arrive, because their glow is checked
    // without any later update.
    LeagueFightData::fightState = 1;
    MapData::changeState(MapData::GANG_FIGHT);
    MapData::update(3000, 1000);
    arrive(7, {{3000, 1000}}, 5);
    arrive(8, {{3050, 1000}}, 6);
    ASSERT_TRUE(view(7) && view(8));
    EXPECT_TRUE(inScene(*view(7)));
    EXPECT_NE(view(7)->aperture()->waitingUrl().find("gongJiGuang.xml"), std::string::npos);
    EXPECT_NE(view(8)->aperture()->waitingUrl().find("fangYuGuang.xml"), std::string::npos);
    EXPECT_TRUE(PlayerManager::leaguePool.count(7) && PlayerManager::leaguePool.count(8));
    EXPECT_TRUE(LeagueFightData::isfoe(6));
    EXPECT_FALSE(LeagueFightData::isfoe(5));
    // The class's tear-down does not name these statics, so the test puts them back itself.
    LeagueData::selfLeagueVO.reset();
    MapData::state = MapData::WORLD;
    PlayerManager::leaguePool.clear();
}

}  // namespace
