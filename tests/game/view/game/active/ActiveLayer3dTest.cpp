/*
 * Checks the world scene through its display tree and the events it sends, without drawing
 * anything. The fixture fixes the view size, fills a 3 by 3 block of regions and sets the camera
 * centre before it builds the scene, since the scene takes its first position and layers from that
 * state. The tests then change MapData, add roles and buildings or send touch events, and read
 * back child order, offsets, parents and reported collisions. View size, map state and the event
 * hub are static, so each test depends on this set-up running first.
 */
#include "game/view/game/active/ActiveLayer3d.h"

#include <gtest/gtest.h>

#include <optional>

#include "../../../data/map/WorldFixture.h"
#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/touch/Touch3d.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/move/MoveData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/map/MapLayer.h"
#include "game/view/game/map/MapView.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ViewWorld.h"

namespace {

using namespace worldtest;

// A building as the scene sees it: a depth index, maybe the top layer.
class FakeBuilding : public TouchView {
public:
    FakeBuilding(double index, bool top = false) : index(index), top(top) {}
    std::optional<double> depthKey() const override { return index; }
    bool onTopLayer() const override { return top; }
    void onClick() override { ++clicks; }
    double index;
    bool top;
    int clicks = 0;
};

// Adds nothing to BaseRole. Having its own type lets the collision test ask the event's value for
// exactly this class.
class OtherRole : public BaseRole {};

class ActiveLayer3dTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        startWorldModels();
        MoveData::init();
        // The half sizes are separate statics, not derived from width and height, so all four have
        // to be set together.
        DisplayObject3D::width = 960;
        DisplayObject3D::height = 640;
        DisplayObject3D::widthHalf = 480;
        DisplayObject3D::heightHalf = 320;
        for (const char* key : {"0", "1", "2", "3", "4", "5"}) install(key, regionMap());
        for (int rx = -1; rx <= 1; ++rx) {
            for (int ry = -1; ry <= 1; ++ry) RegData::setReg(RegVO::serverDataToVO(region(1, rx, ry, 1)));
        }
        // The centre has to be in place before the scene exists: the first test reads the offset
        // and the role's parent right after construction.
        MapData::update(1000, 1000);
        scene = std::make_shared<ActiveLayer3d>();
        EventManager::addEventListener(ActiveLayer3d::ROLE_CRASH,
                                       rt::listener([this](const rt::Value& v) { crashes.push_back(v); }));
    }
    void TearDown() override {
        scene.reset();
        ViewWorldTest::TearDown();
    }
    std::shared_ptr<OtherRole> roleAt(double x, double y) {
        auto role = std::make_shared<OtherRole>();
        role->x = x;
        role->y = y;
        // The position is set before this call because y is the role's sort key. The scene gets
        // only a reference, so the returned pointer is what tests use to find the role again.
        scene->addAndSortRole(*role);
        return role;
    }
    int indexIn(const Sprite3D& layer, const DisplayObject3D* child) { return layer.getChildIndex(child); }

    std::shared_ptr<ActiveLayer3d> scene;
    std::vector<rt::Value> crashes;
};

TEST_F(ActiveLayer3dTest, StartsWithGroundDepthAndTopLayersAndTheRoleCentred) {
    ASSERT_EQ(scene->numChildren(), 3);
    EXPECT_EQ(scene->getChildAt(0), scene->mapLayer());
    EXPECT_EQ(scene->getChildAt(1), scene->building());
    EXPECT_EQ(scene->getChildAt(2), scene->topLayer());
    EXPECT_EQ(MainRole::instance->parent(), scene->building().get());
    // The offset is minus the centre less half the view: 1000 - 480 = 520 gives x = -520, so world
    // x 1000 lands on screen x 480, the middle of the window.
    EXPECT_EQ(scene->x, -(1000 - 480));
    EXPECT_EQ(scene->y, -(1000 - 320));
}

TEST_F(ActiveLayer3dTest, AGrownViewCentresTheRoleAgainAndTheGroundCoversItToTheEdges) {
    // A centre near the right of its tile: the ring built for the new width
    // ends 74 px short of the view's right edge if the camera keeps the old
    // half width.
    MapData::update(1146, 1000);
    DisplayObject3D::width = 1200;
    DisplayObject3D::height = 700;
    DisplayObject3D::widthHalf = 600;
    DisplayObject3D::heightHalf = 350;
    // The new sizes have no effect on the scene until align is called. The camera then moves from
    // half width 480 to 600, so x becomes -(1146 - 600) = -546.
    scene->align();
    EXPECT_EQ(scene->x, -(1146 - 600));
    EXPECT_EQ(scene->y, -(1000 - 350));
    const MapLayer& ground = *scene->mapLayer();
    // A tile's place on screen is the sum of the scene's, the ground's and its own offset. The
    // right and bottom edges are exclusive, so a point on a seam belongs to the next tile.
    auto covered = [&](double sx, double sy) {
        for (int i = 0; i < ground.numChildren(); ++i) {
            const auto tile = ground.getChildAt(i);
            const double left = scene->x + ground.x + tile->x;
            const double top = scene->y + ground.y + tile->y;
            if (sx >= left && sx < left + MapView::SIZE && sy >= top && sy < top + MapView::SIZE) return true;
        }
        return false;
    };
    // The four corner pixels of the 1200 x 700 view; the last column is 1199 and the last row 699.
    for (const auto& [sx, sy] :
         {std::pair{0, 0}, std::pair{1199, 0}, std::pair{0, 699}, std::pair{1199, 699}})
        EXPECT_TRUE(covered(sx, sy)) << sx << "," << sy;
}

TEST_F(ActiveLayer3dTest, EqualKeysGoAfterWhatIsAlreadyThere) {
    Sprite3D& depth = *scene->building();
    auto low = std::make_shared<FakeBuilding>(500);
    scene->addAndSort(low);
    auto role = roleAt(1200, 1500);
    auto building = std::make_shared<FakeBuilding>(1500);
    scene->addAndSort(building);
    // Role and building share the key 1500, so only the order of arrival decides: role, building,
    // then role2 behind both.
    EXPECT_EQ(indexIn(depth, building.get()), indexIn(depth, role.get()) + 1);
    auto role2 = roleAt(1200, 1500);
    EXPECT_EQ(indexIn(depth, role2.get()), indexIn(depth, building.get()) + 1);
    // The player's role (y 1000) sits between the low building and the rest.
    EXPECT_EQ(indexIn(depth, low.get()), 0);
    EXPECT_EQ(indexIn(depth, MainRole::instance.get()), 1);

    auto tower = std::make_shared<FakeBuilding>(0, true);
    // The top layer flag outranks the key. With key 0 the tower would otherwise have gone below
    // everything in the depth layer.
    scene->addAndSort(tower);
    EXPECT_EQ(tower->parent(), scene->topLayer().get());
}

TEST_F(ActiveLayer3dTest, GuildMapAndBackKeepsTheWorldLayers) {
    auto building = std::make_shared<FakeBuilding>(10);
    scene->addAndSort(building);
    // State first, then position: the layers are checked only after both calls. Slots 1 and 2
    // change hands while the ground stays at 0.
    MapData::changeState(MapData::GANG);
    MapData::update(3000, 1000);
    EXPECT_EQ(scene->getChildAt(1), scene->leagueBuilding());
    EXPECT_EQ(scene->getChildAt(2), scene->leagueTopLayer());
    MapData::changeState(MapData::BOSS);
    MapData::update(700, 1000);
    EXPECT_EQ(scene->getChildAt(1), scene->bossBuilding);
    MapData::changeState(MapData::WORLD);
    MapData::update(1000, 1000);
    EXPECT_EQ(scene->getChildAt(1), scene->building());
    // The building kept its parent while the world layer was off the scene, so coming back needs
    // no second addAndSort. The count of 3 shows that layers are swapped and not piled up.
    EXPECT_EQ(building->parent(), scene->building().get());
    EXPECT_EQ(scene->numChildren(), 3);
}

TEST_F(ActiveLayer3dTest, TapsPressClickOrWalk) {
    auto building = std::make_shared<FakeBuilding>(10);
    scene->addAndSort(building);
    Touch3d& touch = *scene->touch();
    touch.dispatchEvent(Touch3d::BEGIN, rt::Value(std::static_pointer_cast<rt::Object>(building)));
    EXPECT_EQ(building->red, TouchView::PRESSED);
    // END carries no object, so the scene has to remember which view it darkened at BEGIN.
    touch.dispatchEvent(Touch3d::END, rt::Value());
    EXPECT_EQ(building->red, 1);

    touch.dispatchEvent(Touch3d::CLICK, rt::Value(std::static_pointer_cast<rt::Object>(building)));
    EXPECT_EQ(building->clicks, 1);
    // A click on a building must not also count as a click on the ground beneath it.
    EXPECT_FALSE(MainRole::instance->isPathWalking());

    // The ground: the view point (680, 320) is 200 px right of the centre.
    touch.stageX = 680;
    touch.stageY = 320;
    // A click whose value is the scene itself means the ground was hit.
    touch.dispatchEvent(Touch3d::CLICK, rt::Value(std::static_pointer_cast<rt::Object>(scene)));
    EXPECT_TRUE(MainRole::instance->isPathWalking());
    // The goal is the centre plus the tap's distance from mid-view: 1000 + (680 - 480) = 1200 and
    // 1000 + (320 - 320) = 1000. It can be read as soon as the walk starts.
    EXPECT_EQ(MainRole::instance->previousX, 1200);
    EXPECT_EQ(MainRole::instance->previousY, 1000);
}

TEST_F(ActiveLayer3dTest, GuildWarReportsOneCollisionPerTileChange) {
    MapData::changeState(MapData::GANG_FIGHT);
    MapData::update(3000, 1000);
    scene->addAndSortRole(*MainRole::instance);
    MainRole::instance->x = 3000;
    MainRole::instance->y = 1000;
    // Three roles at 400, 10 and 20 px to the right of the player's. Only the last two are near,
    // and the closer one was also added first.
    auto far = roleAt(3400, 1000);
    auto first = roleAt(3010, 1001);
    auto second = roleAt(3020, 1002);
    EventManager::dispatchEvent(MapData::TILE_CHANGE, true);
    EXPECT_TRUE(crashes.empty());  // no war on
    LeagueFightData::isFight = true;
    // Nobody has moved since the silent dispatch above; the war flag is the only difference. Two
    // roles are in reach, yet one event comes out.
    EventManager::dispatchEvent(MapData::TILE_CHANGE, true);
    ASSERT_EQ(crashes.size(), 1u);
    // The event carries the role itself, so this compares identity and not position.
    EXPECT_EQ(crashes[0].native<OtherRole>(), first);
}

}  // namespace
