/*
 * Drives the map's player and NPC records with server messages and checks the records, the events
 * sent out and the camera after them. A test queues frames on the scripted server with `loc`,
 * `move` or `tp`; nothing is certain to have been read until `deliver` has turned the loop. The
 * models are static and shared with `MapData`, whose camera centre decides which teleports count
 * as near. The fixture therefore starts them again for each test and puts the camera at 0,0 before
 * the first message.
 */
#include "game/data/map/MapRoleData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/fight/WorldBossData.h"
#include "game/data/map/WorldFixture.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/LocationPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using namespace worldtest;
using packtest::Heard;
using L = LocationPack;

// Used both as a frame type and as the tail of the event name the fixture listens for. It has to
// fit in 16 bits, because `loc` casts it, and must differ from the types under test.
constexpr int SENTINEL = 9999;

// The location messages as the scripted server pushes them, read by the
// model on the client's own link.
class MapRoleDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        // Keeps the log lines tagged "data" alone, so that the malformed-message test can count
        // one line for each message dropped.
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data") dropped.emplace_back(message);
        });
        DataManager::init(FeatureModels::models());
        startWorldModels();
        // Uses up the scene change that start-up leaves pending and fixes the centre at 0,0.
        // Coordinates in the tests are then also distances from the camera.
        MapData::update(0, 0);
        sentinel = std::make_unique<Heard>("pack_location_recv_update" + std::to_string(SENTINEL));
    }
    void TearDown() override {
        // The pools are static, so uids left in them would remove players of a later test at its
        // first scene change.
        MapRoleData::leaguePool.clear();
        MapRoleData::bossPool.clear();
        PackLinkTest::TearDown();
    }
    void loc(int type, std::string_view json) {
        server.push({PackConfig::LOCATION, static_cast<uint16_t>(type), packtest::text(json), false, 0});
    }
    // Waits until everything pushed so far has been handled.
    void deliver() {
        // Frames are handled in the order they were pushed, so hearing this one means that all the
        // earlier ones are done.
        loc(SENTINEL, "true");
        // Counted before the loop turns, so a second call in one test waits for its own sentinel
        // and not for one already heard. A failed wait ends this helper alone, not the test that
        // called it.
        const size_t n = sentinel->values.size();
        ASSERT_TRUE(loop.runUntil([&] { return sentinel->values.size() > n; }));
    }
    // Sends a path of two points, the second fixed at 1,1, then state 7 and the fight flag. For
    // example, `move(5, 105, 200)` sends [5,[[105,200],[1,1]],7,0].
    void move(int uid, double x, double y, int type = L::UPDATE, int isFight = 0) {
        loc(type, "[" + std::to_string(uid) + ",[[" + num(x) + "," + num(y) + "],[1,1]],7," +
                      std::to_string(isFight) + "]");
    }
    void tp(int uid, double x, double y) {
        loc(L::TP, "[" + std::to_string(uid) + "," + num(x) + "," + num(y) + ",3,0]");
    }
    static std::string num(double v) { return rt::Value(v).toString(); }
    // Looks up without inserting, as the tests also check the size of the table.
    static std::shared_ptr<MapRoleInfo> record(int uid) {
        auto found = MapRoleData::data.find(uid);
        return found == MapRoleData::data.end() ? nullptr : found->second;
    }
    // Builds the full row of 14 fields. The score is the eleventh, 900, and the describing text is
    // the twelfth.
    static std::string npc(double x, double y, int id, const std::string& name = "Wolf") {
        return "[" + num(x) + "," + num(y) + "," + std::to_string(id) + ",2,1,0,\"" + name +
               "\",12,3,4,900,\"grey wolf\",55,0]";
    }

    // Made after the base set-up, which empties the hub.
    std::unique_ptr<Heard> sentinel;
    std::vector<std::string> dropped;
};

TEST_F(MapRoleDataTest, MoveUpdatesTrackAtMostTwentyPlayers) {
    // Each uid gets its own x, 100 + uid, so player 5 is expected at 105. Uid 21 comes when the
    // table already holds 20 and is not taken in.
    for (int uid = 1; uid <= 21; ++uid) move(uid, 100 + uid, 200);
    deliver();
    EXPECT_EQ(MapRoleData::data.size(), 20u);
    EXPECT_EQ(MapRoleData::limitNumber, 20);
    EXPECT_FALSE(record(21));
    auto five = record(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->x, 105);
    EXPECT_EQ(five->moveList, (std::vector<rt::Point>{{105, 200}, {1, 1}}));
    EXPECT_EQ(five->roleState, 7);

    int updates = 0, states = 0;
    // Attached after the first delivery, so the counts cover the two later moves and not the
    // making of the record.
    five->addEventListener(MapRoleInfo::UPDATE, rt::listener([&](const rt::Value& v) {
                               EXPECT_TRUE(v.strictEquals(false));
                               ++updates;
                           }));
    five->addEventListener(MapRoleInfo::UPDATE_STATE, rt::listener([&](const rt::Value&) { ++states; }));
    move(5, 500, 600, L::UPDATE, 1);     // a tracked player still moves, fighting
    move(5, 900, 900, L::FIRST_UPDATE);  // a first position of a known player changes nothing
    deliver();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(states, 1);
    EXPECT_EQ(five->moveList.front(), rt::Point(500, 600));
    EXPECT_EQ(five->x, 105);  // moves leave the position
    // The frame carried state 7 together with fight flag 1, and the flag wins.
    EXPECT_EQ(five->roleState, MapRoleInfo::FIGHT_STATE);

    // At the limit a teleport is ignored whole, also for a tracked player.
    tp(5, 10, 10);
    deliver();
    EXPECT_EQ(five->x, 105);
}

TEST_F(MapRoleDataTest, TeleportsTrackNearPlayersAndDropFarOnes) {
    tp(1, 300, 400);  // new and near
    move(2, 50, 50);
    deliver();
    auto one = record(1), two = record(2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->moveList, (std::vector<rt::Point>{{300, 400}}));
    EXPECT_EQ(one->roleState, 3);

    int tps = 0;
    two->addEventListener(MapRoleInfo::TP_UPDATE, rt::listener([&](const rt::Value&) { ++tps; }));
    // The straight distance here is about 1447, yet the player stays: each axis is compared with
    // 1024 on its own.
    tp(2, -1023, 1023);
    deliver();
    EXPECT_EQ(tps, 1);
    EXPECT_EQ(two->x, -1023);
    EXPECT_EQ(two->roleState, 3);
    EXPECT_EQ(two->moveList.front(), rt::Point(50, 50));  // a teleport keeps the move list

    // Exactly 1024 away on one axis counts as far.
    Heard deleted(std::string(MapRoleData::DEL_MAP_ROLE));
    tp(2, 1024, 0);
    tp(3, 0, -1024);
    deliver();
    EXPECT_FALSE(record(2));
    EXPECT_FALSE(record(3));
    // Player 3 was never tracked, so its far teleport makes no record and announces no removal.
    // The one event is for player 2.
    ASSERT_EQ(deleted.values.size(), 1u);
    EXPECT_EQ(deleted.values[0].native<MapRoleInfo>(), two);
    EXPECT_EQ(MapRoleData::limitNumber, 1);
}

TEST_F(MapRoleDataTest, RemovalsAndSceneStates) {
    for (int uid = 1; uid <= 4; ++uid) move(uid, 10, 10);
    loc(L::LEAGUE_FIGHT_ROLE_STATE_UPDATE, "[1,2]");
    // A state for an untracked uid must not create a record. The size of 1 at the end of the test
    // would show it.
    loc(L::LEAGUE_FIGHT_ROLE_STATE_UPDATE, "[77,2]");
    deliver();
    EXPECT_EQ(record(1)->roleState, 2);

    loc(L::DEl, "1");
    // Removing the same uid twice must lower the count once. Four players less uids 1, 2 and 3
    // leave 1, and the unknown uids 9 and 55 take nothing off.
    loc(L::DEl, "1");
    loc(L::LEAGUE_STATION_EXIT, "[2]");
    loc(L::LEAGUE_FIGHT_STATION_EXIT, "[3,9]");
    loc(L::BOSS_SCENE_EXIT, "[55]");
    deliver();
    EXPECT_EQ(MapRoleData::data.size(), 1u);
    EXPECT_TRUE(record(4));
    EXPECT_EQ(MapRoleData::limitNumber, 1);
    MapRoleData::del(4);
    // The second call finds no record, so the count stops at 0 and does not go below it.
    MapRoleData::del(4);
    EXPECT_EQ(MapRoleData::limitNumber, 0);
}

TEST_F(MapRoleDataTest, ASummaryMakesTheViewThenRefreshesTheRecord) {
    Heard added(std::string(MapRoleData::ADD_MAP_ROLE));
    move(31, 10, 10);
    deliver();
    // The record asked for its summary.
    const auto& frames = sent(1);
    bool asked = false;
    for (const auto& f : frames)
        asked |= f.id == PackConfig::ATTR && f.type == AttrPack::GET_BASE_ROLE_FROM_UID;
    EXPECT_TRUE(asked);

    auto info = record(31);
    int refreshed = 0;
    info->addEventListener(MapRoleInfo::UPDATE_BASE_ROLE,
                           rt::listener([&](const rt::Value&) { ++refreshed; }));
    const std::string role = rt::Json::stringify(summary(31, 2, "Visitor"));
    // The same summary is sent twice: the first completes the record and announces the player, the
    // second only refreshes it. That is why each event is expected once.
    for (int i = 0; i < 2; ++i)
        server.push({PackConfig::ATTR, AttrPack::GET_BASE_ROLE_FROM_UID, packtest::text(role), false, 0});
    deliver();
    ASSERT_EQ(added.values.size(), 1u);
    EXPECT_EQ(added.values[0].native<MapRoleInfo>(), info);
    EXPECT_EQ(info->baseRoleVO->name, "Visitor");
    EXPECT_EQ(refreshed, 1);

    // A removed record hears no more summaries.
    MapRoleData::del(31);
    // `info` still holds the record here, so an unchanged count means that it stopped listening,
    // not that it was destroyed.
    server.push({PackConfig::ATTR, AttrPack::GET_BASE_ROLE_FROM_UID, packtest::text(role), false, 0});
    deliver();
    EXPECT_EQ(refreshed, 1);
}

TEST_F(MapRoleDataTest, TheOwnPositionMovesTheCameraAndWaitsForItsRegions) {
    Heard ready(std::string(MapRoleData::MY_TP));
    const int before = DataManager::currentInitDataNum();
    // Far from the start: region (3, 2) and its block are not cached.
    loc(L::SELF, "[9300,4200]");
    loc(L::SELF, "[9310,4200]");
    deliver();
    // The camera follows the latest position at once, while `MY_TP` is held back until the regions
    // arrive. Regions are 3072 wide, and 9310 / 3072 is about 3.03, hence region 3.
    EXPECT_EQ(MapData::centerX(), 9310);
    EXPECT_EQ(MapData::regX(), 3);
    EXPECT_TRUE(ready.values.empty());

    // Even an empty region list ends the wait. Both held positions are then announced, not just
    // the last one.
    server.push({PackConfig::REG, 1, packtest::text("[]"), false, 0});
    deliver();
    EXPECT_EQ(ready.values.size(), 2u);
    EXPECT_TRUE(MapRoleData::isInit);
    // Both the region list and the first position reported.
    EXPECT_EQ(DataManager::currentInitDataNum(), before + 2);

    loc(L::SELF, "[9320,4200]");  // regions ready: at once, and no second report
    deliver();
    EXPECT_EQ(ready.values.size(), 3u);
    EXPECT_EQ(DataManager::currentInitDataNum(), before + 2);
}

TEST_F(MapRoleDataTest, WildNpcsComeChangeAndGo) {
    Heard added(std::string(MapRoleData::ADD_MAP_NPC));
    Heard removed(std::string(MapRoleData::DEL_MAP_NPC));
    loc(L::ADD_WILD, npc(100, 200, 3001000));
    loc(L::ADD_WILD, npc(100, 300, 3002000));
    deliver();
    ASSERT_EQ(added.values.size(), 2u);
    auto wolf = MapRoleData::getWild(100, 200);
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->id, 3001000);
    EXPECT_EQ(wolf->state, MapWildNpcInfo::STATE_NORMAL);
    EXPECT_EQ(wolf->score, 900);
    EXPECT_EQ(wolf->txt, "grey wolf");

    int updates = 0;
    wolf->addEventListener(MapWildNpcInfo::UPDATE, rt::listener([&](const rt::Value&) { ++updates; }));
    // NPCs are keyed by their position, so a second row at 100,200 changes the existing record and
    // announces no new NPC.
    loc(L::ADD_WILD, npc(100, 200, 3001000, "Old wolf"));
    loc(L::DEL_WILD, "[100,300]");
    // Nothing stands at 5,5, so this adds no removal event to the one for 100,300.
    loc(L::DEL_WILD, "[5,5]");
    deliver();
    EXPECT_EQ(added.values.size(), 2u);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(wolf->name, "Old wolf");
    EXPECT_EQ(removed.values.size(), 1u);
    EXPECT_FALSE(MapRoleData::getWild(100, 300));

    MapRoleData::delWildFromXY(100, 200);
    EXPECT_EQ(removed.values.size(), 2u);
    EXPECT_TRUE(MapRoleData::wildData.empty());
}

// NPCs and players of an earlier login do not come back after a new one.
TEST_F(MapRoleDataTest, ANewLoginStartsWithNoRecords) {
    loc(L::ADD_WILD, npc(100, 200, 1));
    move(1, 10, 10);
    deliver();
    // The records were delivered first, so there is something to clear. The second half fills the
    // tables again to put `init` through the same check.
    MapRoleData::clearData();
    EXPECT_TRUE(MapRoleData::data.empty());
    EXPECT_TRUE(MapRoleData::wildData.empty());

    loc(L::ADD_WILD, npc(100, 200, 1));
    move(2, 10, 10);
    deliver();
    MapRoleData::init();
    EXPECT_TRUE(MapRoleData::data.empty());
    EXPECT_TRUE(MapRoleData::wildData.empty());
    EXPECT_EQ(MapRoleData::limitNumber, 0);
}

TEST_F(MapRoleDataTest, GoingHomeAndLeavingTheGuildPools) {
    Heard out(std::string(WorldBossData::BOSS_OUT_FRAME));
    MapData::changeState(MapData::BOSS);
    // Called while the boss scene is current, so it also sends the boss exit event. The state
    // reads as the world at once, but the rest of the change waits for the next `update`.
    MapRoleData::goHome();
    EXPECT_EQ(MapData::state, MapData::WORLD);
    EXPECT_EQ(out.values.size(), 1u);
    const auto& frames = sent(1);
    EXPECT_EQ(frames.back().id, PackConfig::LOCATION);
    EXPECT_EQ(frames.back().type, L::GO_HOME);
    EXPECT_TRUE(frames.back().payload.empty());
    loc(L::GO_HOME, "");
    deliver();
    EXPECT_FALSE(EventManager::hasEventListenser("pack_location_recv_update100",
                                                 rt::listener([](const rt::Value&) {})));

    for (int uid = 1; uid <= 3; ++uid) move(uid, 10, 10);
    deliver();
    // Players 1 and 3 are each listed in one pool and leave with the scene change. Player 2 is in
    // neither and stays.
    MapRoleData::leaguePool = {1};
    MapRoleData::bossPool = {3};
    MapData::update(20, 20);  // the scene change above takes effect
    EXPECT_EQ(MapRoleData::data.size(), 1u);
    EXPECT_TRUE(record(2));
    EXPECT_TRUE(MapRoleData::leaguePool.empty());
}

// Text is not converted to numbers, and 1e999 is too large for a double. The last `ADD_WILD` row
// has the right 14 fields but numbers where the name and text belong.
TEST_F(MapRoleDataTest, MalformedMessagesAreDroppedWhole) {
    const struct {
        int type;
        const char* json;
    } cases[] = {
        {L::UPDATE, "[\"1\",[[1,2]],0,0]"},
        {L::UPDATE, "[1,[[1,\"2\"]],0,0]"},
        {L::UPDATE, "[1,[],0,0]"},  // a new player needs a place
        {L::UPDATE, "[1,[[1,2]],null,0]"},
        {L::TP, "[1,2,3]"},
        {L::DEl, "[1]"},
        {L::LEAGUE_STATION_EXIT, "{}"},
        {L::LEAGUE_FIGHT_ROLE_STATE_UPDATE, "[1]"},
        {L::SELF, "[1e999,0]"},
        {L::SELF, "{\"x\":1}"},
        {L::ADD_WILD, "[1,2,3]"},
        {L::ADD_WILD, "[1,2,3,4,5,6,7,8,9,10,11,12,13,14]"},
        {L::DEL_WILD, "[null,1]"},
    };
    for (const auto& c : cases) loc(c.type, c.json);
    deliver();
    EXPECT_TRUE(MapRoleData::data.empty());
    EXPECT_TRUE(MapRoleData::wildData.empty());
    // Still the centre from `SetUp`, so neither of the bad own positions moved the camera.
    EXPECT_EQ(MapData::centerX(), 0);
    EXPECT_EQ(dropped.size(), std::size(cases));
}

}  // namespace
