/*
 * Moves the view centre with MapData::update over a small block of cached regions and reads back
 * which tiles MapLayer's ring of slots holds and which pictures they wait for. The fixture sets up
 * the models, the view size, the regions and a first position before it makes the layer, so the
 * cases start from window (3, 1). From there they step, jump, leave the cached regions, switch to
 * the guild map, or hold an update back until the region cache is ready.
 */
#include "game/view/game/map/MapLayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../../../data/map/WorldFixture.h"
#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureManager.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/view/game/map/MapView.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/ViewWorld.h"

namespace {

using namespace worldtest;

class MapLayerTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        startWorldModels();
        // The 6 by 6 slots that the cases index by hand belong to this view size and to tiles of
        // 256, so another size here changes their numbers.
        DisplayObject3D::width = 960;
        DisplayObject3D::height = 640;
        // Regions around the origin: sect 2 at (0, 1), sect 4 above it.
        for (int rx = -1; rx <= 2; ++rx) {
            for (int ry = -1; ry <= 2; ++ry) RegData::setReg(RegVO::serverDataToVO(region(1, rx, ry, 2)));
        }
        MapData::update(1536, 1024);
        layer = std::make_shared<MapLayer>();
        layer->align();
    }
    void TearDown() override {
        layer.reset();
        ViewWorldTest::TearDown();
    }
    // The pictures the ring shows or awaits.
    std::set<std::string> urls() const {
        // Being a set, this folds equal paths into one entry, and tiles that wait for nothing
        // leave a single empty string.
        std::set<std::string> out;
        for (int i = 0; i < layer->numChildren(); ++i) out.insert(layer->slot(i).waitingUrl());
        return out;
    }
    std::shared_ptr<MapLayer> layer;
};

TEST_F(MapLayerTest, RingCoversTheViewWithAMargin) {
    EXPECT_EQ(layer->needXnum, 6);
    EXPECT_EQ(layer->needYnum, 6);
    EXPECT_EQ(layer->offsetX, -768);
    EXPECT_EQ(layer->offsetY, -768);
    ASSERT_EQ(layer->numChildren(), 36);
    ASSERT_TRUE(layer->window());
    // The window is the ring's top-left tile: (1536 - 768) / 256 = 3 across and (1024 - 768) / 256
    // = 1 down.
    EXPECT_EQ(*layer->window(), std::make_pair(3, 1));
    // Tile (3, 1) sits in its fixed slot, at its world position.
    MapView& tile = layer->slot(3 + 1 * 6);
    EXPECT_EQ(tile.x, 768);
    EXPECT_EQ(tile.y, 256);
    EXPECT_EQ(tile.waitingUrl(), "asset/map/0/16.atf");
}

TEST_F(MapLayerTest, AOneTileMoveReplacesOneColumnOnly) {
    std::vector<MapView*> before;
    for (int i = 0; i < 36; ++i) before.push_back(&layer->slot(i));
    std::vector<std::string> urlsBefore;
    for (auto* t : before) urlsBefore.push_back(t->waitingUrl());

    MapData::update(1536 + 256, 1024);  // one tile to the right
    EXPECT_EQ(*layer->window(), std::make_pair(4, 1));
    int changed = 0;
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(&layer->slot(i), before[size_t(i)]) << "slots keep their sprites";
        if (layer->slot(i).waitingUrl() != urlsBefore[size_t(i)]) ++changed;
    }
    // The window goes from columns 3..8 to 4..9: column 3 leaves, column 9 enters, and with six
    // rows that makes six new paths.
    EXPECT_EQ(changed, 6);
    // Column 9 entered the ring (slot column 9 mod 6 = 3).
    EXPECT_EQ(layer->slot(3).x, 9 * 256);
}

TEST_F(MapLayerTest, AJumpBeyondHalfTheRingRefillsIt) {
    MapData::update(1536 + 4 * 256, 1024);
    EXPECT_EQ(*layer->window(), std::make_pair(7, 1));
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            // The slot is the tile modulo 6 on both axes, so columns 7 to 12 land in slot columns
            // 1, 2, 3, 4, 5, 0.
            const MapView& t = layer->slot(((7 + i) % 6) + ((1 + j) % 6) * 6);
            EXPECT_EQ(t.x, (7 + i) * 256);
            EXPECT_EQ(t.y, (1 + j) * 256);
        }
    }
}

TEST_F(MapLayerTest, UncachedRegionsStayEmpty) {
    MapData::update(30000, 30000);  // far off any cached region
    // The region change asked the server for the block around it; it never
    // answers here, so the cache announces itself as it stands.
    RegData::isOk = true;
    EventManager::dispatchEvent(RegData::OK_EVENT, true);
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(layer->slot(i).waitingUrl(), "");
        EXPECT_EQ(layer->slot(i).getTextureData(), nullptr);
    }
}

TEST_F(MapLayerTest, GuildMapAndBackShowsOnlyWorldPictures) {
    MapData::changeState(MapData::GANG);
    MapData::update(100, 100);  // the ring clamps to the map's top-left
    // Without a window the slots run column by column, so slot 1 is the tile below slot 0.
    EXPECT_FALSE(layer->window());
    EXPECT_EQ(layer->slot(0).waitingUrl(), "asset/map/11/1.atf");
    EXPECT_EQ(layer->slot(1).waitingUrl(), "asset/map/11/25.atf");  // slot i * needYnum + j

    MapData::changeState(MapData::WORLD);
    MapData::update(1536, 1024);
    for (const std::string& url : urls()) EXPECT_EQ(url.find("map/11/"), std::string::npos) << url;
}

TEST_F(MapLayerTest, WaitsForTheRegionCacheBeforeUpdating) {
    RegData::isOk = false;
    MapData::update(1536 + 256, 1024);
    // While isOk is false the move has no effect on the ring; OK_EVENT then brings the window to 4
    // without a second update.
    EXPECT_EQ(*layer->window(), std::make_pair(3, 1));
    RegData::isOk = true;
    EventManager::dispatchEvent(RegData::OK_EVENT, true);
    EXPECT_EQ(*layer->window(), std::make_pair(4, 1));
}

}  // namespace
