// The ground's pictures against the texture cache: a tile that left the ring
// keeps its picture while the ring can come back to it, so walking to and
// fro loads nothing twice; what is kept is bounded and goes with the map.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../data/map/WorldFixture.h"
#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/view/game/map/MapLayer.h"
#include "game/view/game/map/MapView.h"
#include "runtime/display/Event.h"
#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "support/world/ViewWorld.h"

namespace {

using namespace worldtest;

// Every tile picture is the same 256 x 256 compressed container; the fetches
// are counted by path.
class TileLoad : public ILoad, public std::enable_shared_from_this<TileLoad> {
public:
    static inline std::map<std::string, int> fetched;
    void load(const std::string& path) override {
        if (path.ends_with(".atf")) ++fetched[path];
        auto self = shared_from_this();
        rt::RunLoop::instance().post(rt::listener([self, path] {
            using rt::gpu::TextureContainer, rt::gpu::TextureFormat;
            std::vector<uint8_t> level(TextureContainer::levelSize(TextureFormat::Compressed, 256, 256));
            auto atf = TextureContainer::write(TextureFormat::Compressed, 256, 256, level);
            LoadManager::loadOver(
                self, path, std::make_shared<rt::ByteArray>(atf ? atf.value() : std::vector<uint8_t>{}));
        }));
    }
};

class MapLayerKeepTest : public ViewWorldTest {
protected:
    void SetUp() override {
        ViewWorldTest::SetUp();
        TileLoad::fetched.clear();
        LoadManager::setLoadClass([] { return std::make_shared<TileLoad>(); }, [] { return nullptr; });
        context = rt::gpu::RecordingContext3D::create();
        DisplayObject3D::create3d(context, 960, 640, 960, 640, 500);
        context->createContext();
        frames(1);
        startWorldModels();
        for (int rx = -2; rx <= 6; ++rx) {
            // Sects change from region to region, so no two tiles in reach
            // share a picture.
            for (int ry = -1; ry <= 2; ++ry)
                RegData::setReg(RegVO::serverDataToVO(region(1, rx, ry, 1 + (rx + 8) % 4)));
        }
        MapData::update(1536, 1024);
        layer = std::make_shared<MapLayer>();
        layer->align();
        frames(100);
    }
    void TearDown() override {
        layer.reset();
        ViewWorldTest::TearDown();
    }
    // Display frames: the cache decodes one picture a frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt::RunLoop::instance().turn();
            EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
        }
    }
    // Walks the view centre tile by tile to x, letting every picture arrive.
    void walkTo(double x) {
        const double step = x > cx ? 256 : -256;
        while (cx != x) {
            cx += step;
            MapData::update(cx, 1024);
            frames(20);
        }
    }
    static int fetches() {
        int n = 0;
        for (const auto& [path, count] : TileLoad::fetched) n += count;
        return n;
    }
    static int refetches() {
        int n = 0;
        for (const auto& [path, count] : TileLoad::fetched) n += count - 1;
        return n;
    }
    int shown() const {
        int n = 0;
        for (int i = 0; i < layer->numChildren(); ++i) n += layer->slot(i).getTextureData() != nullptr;
        return n;
    }

    std::shared_ptr<rt::gpu::RecordingContext3D> context;
    std::shared_ptr<MapLayer> layer;
    double cx = 1536;
};

TEST_F(MapLayerKeepTest, WalkingToAndFroLoadsEveryPictureOnce) {
    ASSERT_EQ(fetches(), 36);
    ASSERT_EQ(shown(), 36);
    // Twelve tiles out, back past the start and out again: every picture
    // the ring shows comes from one fetch.
    walkTo(1536 + 12 * 256);
    walkTo(1536 - 4 * 256);
    walkTo(1536 + 12 * 256);
    EXPECT_EQ(refetches(), 0);
    EXPECT_GT(fetches(), 36);
    EXPECT_EQ(shown(), 36);
}

TEST_F(MapLayerKeepTest, WhatIsKeptIsBoundedAndGoesWithTheMap) {
    const size_t capacity = size_t(36) * MapLayer::KEEP_RINGS;
    EXPECT_EQ(layer->keep().capacity(), capacity);
    // Further than the keep reaches: the far pictures are let go and come
    // back by a new fetch.
    walkTo(1536 + 24 * 256);
    EXPECT_EQ(layer->keep().size(), capacity);
    walkTo(1536);
    EXPECT_GT(refetches(), 0);
    EXPECT_EQ(shown(), 36);

    EventManager::dispatchEvent(MapData::STATE_CHANGE, true);
    EXPECT_EQ(layer->keep().size(), 0u);
}

}  // namespace
