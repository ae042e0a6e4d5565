#include "game/view/game/manager/BuildingManager.h"

#include <gtest/gtest.h>

#include <set>

#include "../active/SceneFixture.h"
#include "game/data/building/BuildingData.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/map/MapUtil.h"
#include "game/view/game/active/BuildingView.h"

namespace {

using namespace scenetest;

class BuildingManagerTest : public SceneTest {
protected:
    void TearDown() override {
        BuildingData::buildingVoObj.clear();
        SceneTest::TearDown();
    }
    // A world building on that cell.
    static std::shared_ptr<BuildingVO> put(int gx, int gy, int id = 7) {
        auto vo = std::make_shared<BuildingVO>();
        vo->x = gx;
        vo->y = gy;
        vo->id = id;
        vo->index = gx + gy;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = 2;
        BuildingData::buildingVoObj[gx][gy] = vo;
        return vo;
    }
    static std::shared_ptr<BuildingView> slotOf(const BuildingVO& vo) {
        return BuildingManager::POOL[BuildingManager::getBuildingViewKey(vo.x, vo.y)];
    }
    bool drawn(const BuildingVO& vo) {
        auto view = slotOf(vo);
        return view && view->buildingVO.get() == &vo && inScene(*view);
    }
    static MapUtil::GridPoint centreCell() { return {MapData::tileX(), MapData::tileY()}; }
};

TEST_F(BuildingManagerTest, TheAreaOfA960By640ViewHasOneSlotPerCell) {
    EXPECT_EQ(BuildingManager::needXnum, 23);
    EXPECT_EQ(BuildingManager::needYnum, 38);
    EXPECT_EQ(BuildingManager::POOL.size(), 23u * 38u * 2u);
    EXPECT_EQ(BuildingManager::offsetX, -3);
    EXPECT_EQ(BuildingManager::offsetY, -25);
    // Every cell of the area, column strip by column strip, takes a slot of
    // its own.
    const int x0 = 10, y0 = -7;
    std::set<size_t> keys;
    for (int k = 0; k < 23; ++k) {
        int sx = x0 - k, sy = y0 + k;
        if ((sx + sy) % 2 != 0) --sy;
        for (int i = 0; i < 38; ++i) {
            keys.insert(BuildingManager::getBuildingViewKey(sx + i, sy + i));
            keys.insert(BuildingManager::getBuildingViewKey(sx + i, sy + i + 1));
        }
    }
    EXPECT_EQ(keys.size(), BuildingManager::POOL.size());
}

TEST_F(BuildingManagerTest, CellsEnteringTheAreaAreDrawnAndThoseLeavingGiveBackTheirViews) {
    const MapUtil::GridPoint c = centreCell();
    auto here = put(c.x, c.y);
    auto decoration = put(c.x + 1, c.y, 0);
    // Six cells to the right on screen: outside the area until the view moves.
    auto east = put(c.x - 20, c.y + 20);
    BuildingManager::addAll();
    EXPECT_TRUE(drawn(*here));
    // A building without art keeps its slot but is not drawn.
    ASSERT_TRUE(slotOf(*decoration));
    EXPECT_FALSE(slotOf(*decoration)->parent());
    EXPECT_FALSE(drawn(*east));

    // Walk right, one tile change at a time, as the role does.
    const double startX = MapData::centerX();
    for (int step = 1; step <= 40; ++step) MapData::update(startX + step * 32, MapData::centerY());
    EXPECT_TRUE(drawn(*east));
    EXPECT_FALSE(drawn(*here));

    // A jump of more than half the area places everything again.
    MapData::update(startX, MapData::centerY());
    EXPECT_TRUE(drawn(*here));
}

TEST_F(BuildingManagerTest, ASingleBuildingUpdateIsDroppedFarFromTheView) {
    const MapUtil::GridPoint c = centreCell();
    auto near = put(c.x, c.y + 2, 0);
    BuildingManager::addAll();
    near->id = 9;
    EventManager::dispatchEvent(BuildingData::UPDATE, rt::Value(near));
    EXPECT_TRUE(drawn(*near));
    near->id = 0;
    EventManager::dispatchEvent(BuildingData::UPDATE, rt::Value(near));
    EXPECT_FALSE(slotOf(*near)->parent());

    auto far = put(c.x - 60, c.y + 60);
    EventManager::dispatchEvent(BuildingData::UPDATE, rt::Value(far));
    EXPECT_FALSE(drawn(*far));
}

}  // namespace
