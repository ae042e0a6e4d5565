// The demo world's share of the world scene, as scripts/run serves it: the
// tables, regions, players and NPCs of tools/devserver/demo/world.json, read
// by the client's own models over its own link. Its rows must refer to each
// other: every building drawn has a building row, and the player stands on
// walkable ground in each scene the demo enters.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "devserver/Scenario.h"
#include "game/data/map/WorldFixture.h"
#include "game/data/table/BuildingAttrTable.h"
#include "game/data/table/RegInfoTable.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/pack/PackLink.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"

namespace {

using namespace worldtest;
using packtest::Heard;

class DemoWorldSceneTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        rt::Folders::setStorage(dir.path() / "storage");
        DataManager::init(FeatureModels::models());
        startWorldModels();
        auto scenario = devserver::Scenario::load(std::filesystem::path(TOVAN_SOURCE_DIR) /
                                                  "tools/devserver/demo/world.json");
        ASSERT_TRUE(scenario) << scenario.error();
        demo = scenario.value();
        server.setScenario(demo);
    }
    // Turns the loop and lets virtual time pass, as the demo's replies come
    // a little after their requests.
    bool settle(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) {
            loop.runUntil(done, 2000);
            if (!done()) loop.advance(50);
        }
        return done();
    }
    // Every building record of a grid draws art that has a row.
    static void expectRows(const BuildingData::Grid& grid) {
        size_t drawn = 0;
        for (const auto& [x, column] : grid) {
            for (const auto& [y, vo] : column) {
                if (vo->id == 0) continue;
                ++drawn;
                EXPECT_TRUE(BuildingTable::getVO(vo->id)) << "art " << vo->id << " at " << x << "," << y;
                EXPECT_TRUE(vo->tableVO) << x << "," << y;
            }
        }
        EXPECT_GT(drawn, 0u);
    }

    rt::FileTempFolder dir;
    devserver::Scenario demo;
};

TEST_F(DemoWorldSceneTest, TheWorldLoadsAndHangsTogether) {
    BuildingTable::init();
    BuildingAttrTable::init();
    MapTable::init();
    RegInfoTable::init();
    ASSERT_TRUE(settle([] { return TableManager::completeNum() == 4; }));
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "11", "12"}) {
        auto map = MapTable::getEntry(key);
        ASSERT_TRUE(map) << key;
        EXPECT_GT(map->walk.size(), 0u) << key;
        EXPECT_FALSE(map->building.empty()) << key;
    }
    EXPECT_TRUE(BuildingAttrTable::getVO(2, 1));
    EXPECT_TRUE(RegInfoTable::getVO(1));

    // What the server sends once the player is in.
    Heard added(std::string(MapRoleData::ADD_MAP_ROLE));
    for (const auto& frame : demo.onConnect) server.push(frame);
    ASSERT_TRUE(settle([&] { return MapRoleData::isInit && added.values.size() == 3; }));
    EXPECT_EQ(MapRoleData::wildData.size(), 3u);
    ASSERT_TRUE(RegData::getCurrentReg());
    EXPECT_EQ(RegData::getCurrentReg()->baseRoleVO->gangId, 0);
    EXPECT_TRUE(
        MapData::isWalk(static_cast<int32_t>(MapData::centerX()), static_cast<int32_t>(MapData::centerY())));
    expectRows(BuildingData::buildingVoObj);

    // Into the guild station and back.
    bool entered = false;
    MapData::enterIntoLeague([&](const rt::Value& reply) { entered = reply[0].toInt() == 0; });
    ASSERT_TRUE(settle([&] { return entered && !MapData::isStateChange; }));
    EXPECT_EQ(MapData::state, MapData::GANG);
    EXPECT_TRUE(
        MapData::isWalk(static_cast<int32_t>(MapData::centerX()), static_cast<int32_t>(MapData::centerY())));
    expectRows(BuildingData::leagueBuildingVoObj);

    bool boss = false;
    MapData::enterBossScene(1, [&](const rt::Value& reply) { boss = reply[0].toInt() == 0; });
    ASSERT_TRUE(settle([&] { return boss && !MapData::isStateChange; }));
    EXPECT_TRUE(
        MapData::isWalk(static_cast<int32_t>(MapData::centerX()), static_cast<int32_t>(MapData::centerY())));
    expectRows(BuildingData::bossBuildingVoObj);

    // Home is the role's own region, away from the town it entered.
    MapRoleData::goHome();
    ASSERT_TRUE(settle([&] { return MapData::state == MapData::WORLD && !MapData::isStateChange; }));
    EXPECT_EQ(MapData::centerX(), 23040);
    EXPECT_EQ(MapData::centerY(), 17408);
}

}  // namespace
