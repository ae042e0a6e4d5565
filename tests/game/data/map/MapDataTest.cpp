#include "game/data/map/MapData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/TxtMessage.h"
#include "engine/util/TimeUtils.h"
#include "engine/util/findPath/FindPath.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/map/WorldFixture.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ModelWorld.h"

namespace {

using namespace worldtest;
using Events = std::vector<std::string>;

const std::string_view CAMERA_EVENTS[] = {MapData::STATE_CHANGE, MapData::REG_CHANGE, MapData::TILE_CHANGE,
                                          MapData::CENTER_CHANGE};

class MapDataTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        startWorldModels();
        WorldBossData::isWaiting = false;
        for (std::string_view type : CAMERA_EVENTS) {
            EventManager::addEventListener(type, rt::listener([this, type](const rt::Value& v) {
                                               EXPECT_TRUE(v.strictEquals(true));
                                               heard.emplace_back(type);
                                           }));
        }
    }
    // Caches a region of the given owner and sect with a fully walkable map.
    static std::shared_ptr<RegVO> cache(int rx, int ry, int uid = 1, int sect = 1) {
        auto vo = RegVO::serverDataToVO(region(uid, rx, ry, sect));
        RegData::setReg(vo);
        return vo;
    }
    Events heard;
};

TEST_F(MapDataTest, ASceneChangeTakesEffectAtTheNextUpdateAlone) {
    // init leaves a pending change into the world.
    MapData::update(100, 100);
    EXPECT_EQ(heard, Events{"MapData_state_change"});
    heard.clear();

    MapData::changeState(MapData::GANG);
    MapData::changeState(MapData::BOSS);
    MapData::update(3100, 10);
    EXPECT_EQ(heard, Events{"MapData_state_change"});
    EXPECT_EQ(MapData::state, MapData::BOSS);
    EXPECT_EQ(MapData::curXYVO, &MapData::bossXYVO);
    EXPECT_EQ(MapData::regX(), 1);
    // The world keeps its own camera.
    EXPECT_EQ(MapData::worldXY.centerX, 100);

    heard.clear();
    MapData::changeState(MapData::BOSS);
    EXPECT_FALSE(MapData::isStateChange);
    MapData::update(3101, 10);
    EXPECT_EQ(heard, Events{"MapData_center_change"});
}

TEST_F(MapDataTest, CameraMovesAnnounceRegionTileAndCentreInThatOrder) {
    MapData::update(3000, 100);
    const struct {
        double x, y;
        Events events;
    } moves[] = {
        {3000, 100, {}},                         // the same centre
        {3001, 100, {"MapData_center_change"}},  // the same cell
        {3040, 100, {"MapData_tile_change", "MapData_center_change"}},
        {3080, 100, {"MapData_reg_change", "MapData_tile_change", "MapData_center_change"}},
    };
    for (const auto& m : moves) {
        heard.clear();
        MapData::update(m.x, m.y);
        EXPECT_EQ(heard, m.events) << m.x;
    }
    EXPECT_EQ(MapData::regX(), 1);
}

TEST_F(MapDataTest, APanReachesItsTargetOnTheLastFrame) {
    MapData::update(0, 0);
    MapData::moveTo(100, -50, 4);
    std::vector<double> xs;
    for (int i = 0; i < 5; ++i) {
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
        xs.push_back(MapData::centerX());
    }
    EXPECT_EQ(xs, (std::vector<double>{25, 50, 75, 100, 100}));
    EXPECT_EQ(MapData::centerY(), -50);
}

TEST_F(MapDataTest, WorldWalkTestsReadTheRegionsOwnMask) {
    FindPath::isWalk(0, 0);  // installed by init
    EXPECT_EQ(FindPath::isWalk, &MapData::isWalk);
    // Sect 1's layout is blocked in its first two columns of cells.
    install("1", regionMap([](int c, int) { return c < 2; }));
    install("5", regionMap());
    cache(0, 0, 0, 0);  // the home region, sect 0: no layout installed
    cache(1, 0);
    cache(4, -1, 0);  // ownerless
    const struct {
        int x, y;
        bool walk, manual;
    } cases[] = {
        {3072 + 100, 100, true, true},
        // 4 px into region (1, 0): the left probe reads the region's own
        // blocked border, never the neighbour's.
        {3072 + 4, 100, false, false},
        {3072 + 20, 100, true, true},
        // Exactly on the seam: the region's far edge, not its blocked column 0.
        {3072, 100, true, true},
        {100, 100, false, false},              // a region without a layout
        {4 * 3072 + 100, -100, false, false},  // ownerless: never walkable
        {2 * 3072 + 100, 100, false, false},   // not cached
    };
    MapData::update(3072 + 100, 100);
    for (const auto& c : cases) {
        EXPECT_EQ(MapData::isWalk(c.x, c.y), c.walk) << c.x << "," << c.y;
        EXPECT_EQ(MapData::isWalkToManual(c.x, c.y), c.manual) << c.x << "," << c.y;
    }
    EXPECT_TRUE(MapData::isAlpha(3072 + 20, 20));
    EXPECT_FALSE(MapData::isAlpha(3072 + 100, 100));
    EXPECT_FALSE(MapData::isAlpha(2 * 3072 + 20, 20));
}

TEST_F(MapDataTest, GuildAndBossMapsAreBoundedAndTheBossFenceHolds) {
    install("11", entry(rt::Value::object(), mask(1536, 512, [](int, int) { return true; })));
    install("12", entry(rt::Value::object(), mask(384, 512, [](int, int) { return true; })));
    MapData::changeState(MapData::GANG);
    EXPECT_TRUE(MapData::isWalk(6000, 1000));
    EXPECT_FALSE(MapData::isWalk(6144, 1000));  // outside the map
    EXPECT_FALSE(MapData::isWalk(-1, 1000));
    EXPECT_TRUE(MapData::isWalkToManual(6000, 1000));

    MapData::changeState(MapData::BOSS);
    WorldBossData::isWaiting = true;
    EXPECT_FALSE(MapData::isWalk(100, 1523));
    EXPECT_FALSE(MapData::isWalkToManual(100, 1523));
    EXPECT_TRUE(MapData::isWalk(100, 1524));
    WorldBossData::isWaiting = false;
    EXPECT_TRUE(MapData::isWalk(100, 1523));
    EXPECT_FALSE(MapData::isWalk(1536, 100));
}

TEST_F(MapDataTest, TheNoMansLandToastShowsAtMostOnceInTenSeconds) {
    auto parent = std::make_shared<rt::Sprite>();
    Message::init(parent);
    TimeUtils::setServerTime(1700000000000);
    auto shown = [&] {
        const bool on = parent->numChildren() > 0;
        while (parent->numChildren() > 0) parent->removeChildAt(0);
        return on;
    };
    EXPECT_FALSE(MapData::isWalk(100, 100));
    EXPECT_TRUE(shown());
    // The pad's test says nothing of a region that is only missing.
    EXPECT_FALSE(MapData::isWalkToManual(100, 100));
    EXPECT_FALSE(MapData::isWalk(100, 100));
    EXPECT_FALSE(shown());
    rt::RunLoop::instance().advance(10000);
    EXPECT_FALSE(MapData::isWalk(100, 100));
    EXPECT_FALSE(shown());
    rt::RunLoop::instance().advance(1000);
    EXPECT_FALSE(MapData::isWalk(100, 100));
    EXPECT_TRUE(shown());
}

TEST_F(MapDataTest, BackgroundImageNames) {
    cache(0, 0, 9, 0);
    cache(-1, 0, 9, 2);
    cache(-1, -1, 9, 3);
    cache(1, 0, 9, 4);
    const struct {
        int ix, iy;
        const char* name;
    } cases[] = {
        {5, 3, "0/42"},      // inside the home region
        {0, 3, "3/2_37"},    // home region's first column, left neighbour sect 2
        {3, 0, "0/0_4"},     // top row, neighbour above not cached
        {-1, 0, "2/3_12"},   // region (-1, 0), column 11 of the top row: the seam above
        {-12, 1, "2/2_13"},  // first column, left neighbour not cached
        {12, 2, "4/3_25"},   // first column of (1, 0), left neighbour is sect 0
        {13, 2, "4/26"},
    };
    for (const auto& c : cases) {
        auto name = MapData::getImageName(c.ix, c.iy);
        ASSERT_TRUE(name) << c.ix << "," << c.iy;
        EXPECT_EQ(*name, c.name) << c.ix << "," << c.iy;
    }
    EXPECT_FALSE(MapData::getImageName(30, 3));
    EXPECT_EQ(MapData::getImgName(23, 7), "11/192");
    EXPECT_FALSE(MapData::getImgName(0, 8));
    EXPECT_FALSE(MapData::getImgName(-1, 0));
    EXPECT_EQ(MapData::getBossImgName(5, 7), "12/48");
    EXPECT_FALSE(MapData::getBossImgName(0, 8));
}

TEST_F(MapDataTest, SceneEntriesChangeStateOnlyWhenAccepted) {
    install("11", entry(buildings({{1, 1, 77, false, 5}}), mask(4, 4, [](int, int) { return true; })));
    std::vector<std::string> replies;
    MapData::enterIntoLeague([&](const rt::Value& reply) { replies.push_back(rt::Value(reply).toString()); });
    EventManager::dispatchEvent("pack_location_recv_update102", rt::Value::array({3, 9}));
    EXPECT_EQ(MapData::state, MapData::WORLD);
    EXPECT_TRUE(BuildingData::leagueBuildingVoObj.empty());

    int warEntered = 0;
    EventManager::addEventListener(MapData::ENTER_LEAGUE_WAR,
                                   rt::listener([&](const rt::Value&) { ++warEntered; }));
    int code = -5;
    MapData::enterLeagueFight([&](int c) { code = c; });
    EventManager::dispatchEvent("pack_location_recv_update105", rt::Value::array({0}));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(MapData::state, MapData::GANG_FIGHT);
    EXPECT_EQ(warEntered, 1);
    EXPECT_TRUE(BuildingData::getVO(BuildingData::leagueBuildingVoObj, 1, 1));
    EXPECT_EQ(replies, std::vector<std::string>{"3,9"});
}

// No answer from the server ends the wait as a refusal, once.
TEST_F(MapDataTest, SceneEntriesThatHearNothingAreRefusedAfterTheirTimeOut) {
    std::vector<int> codes;
    MapData::enterIntoLeague([&](const rt::Value& reply) { codes.push_back(reply[0].toInt()); });
    MapData::enterLeagueFight([&](int code) { codes.push_back(code); });
    MapData::enterBossScene(1, [&](const rt::Value& reply) { codes.push_back(reply[0].toInt()); });
    rt::RunLoop::instance().advance(MapData::SCENE_TIME_OUT - 1);
    EXPECT_TRUE(codes.empty());
    rt::RunLoop::instance().advance(1);
    EXPECT_EQ(codes, (std::vector<int>(3, MapData::NO_ANSWER)));
    EXPECT_EQ(MapData::state, MapData::WORLD);
    // A late answer finds nobody waiting.
    EventManager::dispatchEvent("pack_location_recv_update102", rt::Value::array({0}));
    EXPECT_EQ(codes.size(), 3u);
    EXPECT_EQ(MapData::state, MapData::WORLD);
}

// Numbers from the server can put the camera or a region at the far ends of
// the world; nothing there may wrap around or fail.
TEST_F(MapDataTest, TheFarEndsOfTheWorldNeitherWrapNorFail) {
    install("1",
            regionMap(nullptr, buildings({{-5, -5, 1, false, 2147483000}, {5, 5, 1, false, -2147483000}})));
    MapData::update(1e300, -1e300);
    EXPECT_EQ(MapData::regX(), INT32_MAX);
    EXPECT_EQ(MapData::regY(), INT32_MIN);
    EXPECT_FALSE(MapData::isWalk(INT32_MAX, INT32_MIN));
    for (auto [rx, ry] : {std::pair{INT32_MAX, INT32_MIN}, std::pair{INT32_MIN, INT32_MAX}}) {
        auto reg = cache(rx, ry);
        BuildingData::writeBuildingVoObj(reg);
        EXPECT_FALSE(MapData::getImageName(rx == INT32_MIN ? INT32_MIN : INT32_MAX,
                                           ry == INT32_MIN ? INT32_MIN : INT32_MAX));
    }
    MapData::getImageName(INT32_MIN, INT32_MIN);
    RegData::worldMap(INT32_MAX, INT32_MIN);
}

}  // namespace
