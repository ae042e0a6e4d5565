/*
 * Checks how BuildingData turns map layouts into building records for the world grid, the guild
 * map and the boss map. The fixture installs small layouts by key, adds table rows for their cells
 * and collects the payloads of BuildingData::UPDATE. A test then sets region levels, workshop
 * states or the map state, calls a write method and compares the art ids at known grid cells.
 * Inputs and grids are shared through the data classes, so a test relies on SetUp having put them
 * back first.
 */
#include "game/data/building/BuildingData.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/WorldFixture.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ModelWorld.h"

namespace {

using namespace worldtest;

// Art ids of the fixture layouts and the building types of their rows.
constexpr int SMITHY_CELL = 500, ARENA_CELL = 600, TREE_CELL = 700, HALL_CELL = 800;
constexpr int MERCHANT_CELL = 1400, MASTER_CELL = 1500;

std::shared_ptr<WorkshopVO> workshop(int state) {
    auto vo = std::make_shared<WorkshopVO>();
    vo->state = state;
    return vo;
}

class BuildingDataTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        startWorldModels();
        // The guild map test fills these and leaves them filled: it ends with isFight true and
        // type 29 standing. Without the reset, a later test in the same process would start from
        // that state.
        WorkshopData::workshopLogData.clear();
        LeagueBuildingData::leagueBuildingObj.clear();
        LeagueBuildingData::leagueBuildings.clear();
        LeagueBuildingData::leagueFightDefenseList.clear();
        LeagueFightData::isFight = false;
        // A row pairs a cell id with a building type, and region levels are keyed by type, so type
        // 2 finds the smithy and 10 the arena. The optional third argument is the row's layer.
        addBuildingRow(SMITHY_CELL, 2);
        addBuildingRow(ARENA_CELL, 10);
        addBuildingRow(TREE_CELL, 0, 10);
        addBuildingRow(HALL_CELL, 1);
        addBuildingRow(MERCHANT_CELL, 14);
        addBuildingRow(MASTER_CELL, 15);
        addBuildingRow(700002, 2);  // the smithy's tier-2 art has a row of its own
        // An entry is column, row, cell id, reversed or not, and index. Layout 1 serves the owned
        // regions, 0 the region at the origin and 5 the ownerless region.
        const rt::Value sectLayout = buildings({{0, 0, SMITHY_CELL, true, 100},
                                                {1, 0, ARENA_CELL, false, 110},
                                                {2, 0, TREE_CELL, false, 120},
                                                {3, 0, HALL_CELL, false, 130}});
        install("1", entry(sectLayout, rt::Value::null()));
        install("0", entry(buildings({{0, 0, MERCHANT_CELL, false, 5},
                                      {0, 1, MASTER_CELL, false, 6},
                                      {0, 2, HALL_CELL, false, 7}}),
                           rt::Value::null()));
        install("5", entry(buildings({{9, 9, TREE_CELL, false, 1}, {0, 0, TREE_CELL, false, 1}}),
                           rt::Value::null()));
        EventManager::addEventListener(BuildingData::UPDATE, rt::listener([this](const rt::Value& v) {
                                           announced.push_back(v.native<BuildingVO>());
                                       }));
        MapData::update(0, 0);
    }

    // The world record of a layout cell of region (rx, ry).
    static std::shared_ptr<BuildingVO> world(int rx, int ry, int kx, int ky) {
        // A region spans 3072 by 2048 pixels and its layout cells count from the grid point of its
        // origin; region (1, 2) starts at pixel (3072, 4096). The result is null where the grid
        // holds no record.
        const MapUtil::GridPoint o = MapUtil::pointToGrid(rx * 3072.0, ry * 2048.0);
        return BuildingData::getVO(BuildingData::buildingVoObj, o.x + kx, o.y + ky);
    }
    static std::shared_ptr<RegVO> owned(int rx, int ry, int smithyLv, int arenaLv) {
        // The inner arrays are [type, level] pairs. The hall, type 1, gets no pair here.
        return RegVO::serverDataToVO(
            region(9, rx, ry, 1,
                   rt::Value::array({rt::Value::array({2, smithyLv}), rt::Value::array({10, arenaLv})})));
    }

    // Buildings carried by BuildingData::UPDATE in order of arrival; an empty list after a write
    // means the write was silent.
    std::vector<std::shared_ptr<BuildingVO>> announced;
};

// A tier covers twenty levels, with level 0 apart: 1 to 19 give tier 1, 20 gives tier 2, and 99
// gives 99 / 20 + 1 = 5, hence smithy art 700005. Level 100 would be a sixth tier and yields id 0.
// The arena has art for level 0 and the first tier, then 0 from level 20 on.
TEST_F(BuildingDataTest, WorldArtFollowsTheRegionsLevelsByTier) {
    const struct {
        int lv;
        int smithy, arena;
    } cases[] = {
        {0, 1500001, 1500005}, {1, 700001, 1400001}, {19, 700001, 1400001}, {20, 700002, 0},
        {39, 700002, 0},       {40, 700003, 0},      {99, 700005, 0},       {100, 0, 0},
    };
    for (const auto& c : cases) {
        BuildingData::init();
        auto reg = owned(1, 2, c.lv, c.lv);
        BuildingData::writeBuildingVoObj(reg);
        auto smithy = world(1, 2, 0, 0);
        ASSERT_TRUE(smithy) << c.lv;
        EXPECT_EQ(smithy->id, c.smithy) << c.lv;
        EXPECT_EQ(smithy->lv, c.lv);
        EXPECT_EQ(world(1, 2, 1, 0)->id, c.arena) << c.lv;
        // Art without a row of its own falls back to the cell's row.
        EXPECT_EQ(smithy->tableVO, BuildingTable::getVO(c.smithy == 700002 ? 700002 : SMITHY_CELL)) << c.lv;
        EXPECT_EQ(smithy->regVO, reg);
        // The region files its buildings by type through weak links, hence lock(): the list does
        // not keep a building alive.
        EXPECT_EQ(reg->buildingVOList[2].lock(), smithy);
    }
    auto smithy = world(1, 2, 0, 0);
    EXPECT_TRUE(smithy->reverse);
    // The layout's index 100 is shifted by the region's pixel row, 2 * 2048, which gives 4196.
    EXPECT_EQ(smithy->index, 100 + 2 * 2048);
    // Decoration keeps its art; the main hall's first two tiers are one art.
    EXPECT_EQ(world(1, 2, 2, 0)->id, TREE_CELL);
    // The tree's type is 0, and a building of that type is not filed in the region's list.
    EXPECT_FALSE(world(1, 2, 2, 0)->regVO->buildingVOList.contains(0));
    EXPECT_EQ(world(1, 2, 3, 0)->id, 1000031);
}

TEST_F(BuildingDataTest, RewritesAreAnnouncedAndARegionListensOnce) {
    auto reg = owned(1, 0, 1, 1);
    BuildingData::writeBuildingVoObj(reg);
    EXPECT_TRUE(announced.empty());
    BuildingData::writeBuildingVoObj(reg);
    // The first write filled the cells silently. The second finds them there and announces all
    // four, the unchanged tree included.
    EXPECT_EQ(announced.size(), 4u);
    announced.clear();
    reg->buildingLvList[2] = 20;
    reg->dispatchEvent(RegVO::UPDATE, rt::Value(std::static_pointer_cast<rt::Object>(reg)));
    // Four announcements and not eight: although the region was written twice, its UPDATE event
    // triggers a single rewrite.
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_EQ(world(1, 0, 0, 0)->id, 700002);
}

TEST_F(BuildingDataTest, ThePublicRegionChangesOnlyTheMerchantAndTheMaster) {
    auto home = RegVO::serverDataToVO(region(0, 0, 0));
    // Type 1 is the hall, which also stands in this layout, so level 50 would change its art if
    // levels applied here.
    home->buildingLvList[1] = 50;
    BuildingData::writeBuildingVoObj(home);
    EXPECT_EQ(world(0, 0, 0, 0)->id, 0);     // merchant away
    EXPECT_EQ(world(0, 0, 0, 1)->id, 1003);  // master present
    EXPECT_EQ(world(0, 0, 0, 2)->id, HALL_CELL);
    home->buildingLvList[14] = 1;
    home->buildingLvList[15] = 0;
    BuildingData::writeBuildingVoObj(home);
    EXPECT_EQ(world(0, 0, 0, 0)->id, 1002);
    EXPECT_EQ(world(0, 0, 0, 1)->id, 0);
}

TEST_F(BuildingDataTest, AnOwnerlessRegionThatGotAnOwnerLosesTheOwnerlessLayout) {
    // Layout 5 has a cell (9, 9) that layout 1 lacks, so that cell shows whether the ownerless
    // layout is still on the grid.
    auto reg = RegVO::serverDataToVO(region(0, 1, 0));
    BuildingData::writeBuildingVoObj(reg);
    ASSERT_TRUE(world(1, 0, 9, 9));
    // Holding the old record keeps its address in use, so a new record cannot land on it and make
    // the inequality check below fail by chance.
    auto oldCorner = world(1, 0, 0, 0);
    RegVO::serverDataToVO(region(9, 1, 0, 1), reg);
    // With this flag set on the now owned region, the write must take away the ownerless cells
    // before the owner's layout counts.
    reg->isNoRole = true;
    BuildingData::writeBuildingVoObj(reg);
    EXPECT_FALSE(world(1, 0, 9, 9));
    // A cell of both layouts is made anew, unannounced.
    ASSERT_TRUE(world(1, 0, 0, 0));
    EXPECT_NE(world(1, 0, 0, 0), oldCorner);
    EXPECT_EQ(world(1, 0, 0, 0)->id, 1500001);
    EXPECT_TRUE(announced.empty());
}

TEST_F(BuildingDataTest, TheGuildMapFollowsTheGuildsBuildingsAndWorkshops) {
    for (int type : {23, 29, 34, 35}) addBuildingRow(9000 + type, type);
    // These rows belong to drawn art, not to cells. 11100012 is declared with type 34, which
    // matters when the plot of type 35 shows the same art.
    addBuildingRow(11100011, 34);
    addBuildingRow(11100012, 34);
    addBuildingRow(11100002, 23);
    addBuildingRow(5040001, 29);
    install("11", entry(buildings({{1, 1, 9034, false, 1},
                                   {2, 1, 9035, false, 2},
                                   {3, 1, 9023, false, 3},
                                   {4, 1, 9029, true, 4}}),
                        rt::Value::null()));
    auto at = [](int x) { return BuildingData::getVO(BuildingData::leagueBuildingVoObj, x, 1); };

    BuildingData::writeBuilding(false);  // not on the guild map: nothing
    EXPECT_TRUE(BuildingData::leagueBuildingVoObj.empty());

    MapData::changeState(MapData::GANG);
    // Entry 0 is in state 1 in both lists of this test. The expected ids fit entry 1 for the plot
    // of type 34 and entry 2 for type 35: state 4 draws 11100012, state 1 draws 11100006 and state
    // 3 draws 11100011.
    WorkshopData::workshopLogData = {workshop(1), workshop(4), workshop(4)};
    LeagueBuildingData::leagueBuildingObj = {{23, std::make_shared<LeaguebuildingVO>()}};
    BuildingData::writeBuilding(false);
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_EQ(at(1)->id, 11100012);
    EXPECT_EQ(at(2)->id, 11100012);
    // Two plots in one state keep their own types; the shared row does not change.
    EXPECT_EQ(at(1)->tableVO->type, 34);
    EXPECT_EQ(at(2)->tableVO->type, 35);
    EXPECT_EQ(BuildingTable::getVO(11100012)->type, 34);
    EXPECT_EQ(at(3)->id, 11100002);
    // Type 29 is missing from leagueBuildingObj, so its art is 0, but the record exists and keeps
    // the row of its cell.
    EXPECT_EQ(at(4)->id, 0);
    EXPECT_EQ(at(4)->tableVO, BuildingTable::getVO(9029));

    // In the guild war the defence list decides; plots in states 1 and 3.
    MapData::changeState(MapData::GANG_FIGHT);
    // leagueBuildingObj still names 23, yet the war must ignore it: type 23 disappears and 29
    // appears.
    LeagueBuildingData::leagueFightDefenseList = {29};
    WorkshopData::workshopLogData = {workshop(1), workshop(1), workshop(3)};
    BuildingData::writeBuilding(true);
    EXPECT_EQ(at(1)->id, 11100006);
    EXPECT_EQ(at(2)->id, 11100011);
    EXPECT_EQ(at(3)->id, 0);
    EXPECT_EQ(at(4)->id, 5040001);
    EXPECT_TRUE(at(4)->reverse);

    // While a war runs outside the war map, only the standing buildings count.
    MapData::changeState(MapData::GANG);
    LeagueFightData::isFight = true;
    // Type 23 is absent here but still in leagueBuildingObj, so the 0 expected for it shows which
    // of the two was read.
    LeagueBuildingData::leagueBuildings = {{29, std::make_shared<LeaguebuildingVO>()}};
    BuildingData::writeBuilding(false);
    EXPECT_EQ(at(3)->id, 0);
    EXPECT_EQ(at(4)->id, 5040001);
}

TEST_F(BuildingDataTest, TheBossMapShowsTheBossOnlyInItsScene) {
    addBuildingRow(9019, 19);
    // The cell and the drawn boss share type 19. Layer 10 is set on row 1007, so the layer check
    // below shows that the record took the row of its art.
    addBuildingRow(1007, 19, 10);
    install("12",
            entry(buildings({{7, 8, 9019, false, 900}, {7, 9, TREE_CELL, false, 901}}), rt::Value::null()));
    BuildingData::writeBossBuilding();
    EXPECT_TRUE(BuildingData::bossBuildingVoObj.empty());

    MapData::changeState(MapData::BOSS);
    BuildingData::writeBossBuilding();
    auto boss = BuildingData::getVO(BuildingData::bossBuildingVoObj, 7, 8);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->id, 1007);
    EXPECT_EQ(boss->tableVO->layer, 10);
    // The index comes through as the layout has it, without the region shift of the world grid.
    EXPECT_EQ(boss->index, 900);
    EXPECT_EQ(BuildingData::getVO(BuildingData::bossBuildingVoObj, 7, 9)->id, TREE_CELL);
    EXPECT_EQ(announced.size(), 2u);

    // The world grid is left alone in the boss scene.
    BuildingData::writeBuildingVoObj(owned(1, 0, 1, 1));
    EXPECT_TRUE(BuildingData::buildingVoObj.empty());
}

}  // namespace
