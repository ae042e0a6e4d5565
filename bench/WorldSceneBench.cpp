// One frame of the world scene: the ground ring of tiles, 40 buildings and
// 5 to 320 players (each a shadow, a figure and a name plate, spread over the
// view) under the scene root,
// the player's role re-inserted by depth as it is every walking frame, then
// the walk and the draw loop, on a context that does nothing. The figure is
// the scene's own cost per quad drawn. A second bench moves the view centre
// across the world so the ring hands tiles over, and counts allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../tests/game/data/map/WorldFixture.h"
#include "../tests/support/world/ModelWorld.h"
#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/gpu/Qv3D.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/load/ILoad.h"
#include "engine/load/LoadManager.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/move/MoveData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/game/active/BaseRole.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/map/MapLayer.h"
#include "runtime/gpu/Context3D.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Png.h"

#include "support/AllocationCounter.h"
#include "support/NullContext3D.h"

using tovan::test::allocations;

namespace {

using namespace rt::gpu;

constexpr int BUILDINGS = 40;
constexpr int LAP_TILES = 8;
constexpr double LAP_START = 3072 + 256;  // region 1's second column

using benchsupport::NullContext3D;

// A building of the bench: a textured touch view with a depth index.
class Building : public TouchView {
public:
    explicit Building(double index) : index(index) {}
    std::optional<double> depthKey() const override { return index; }
    double index;
};

class Player : public BaseRole {};

std::string atlasXml(const std::string& image) {
    std::string xml = "<TextureAtlas imagePath=\"" + image + "\" centerX=\"32\" centerY=\"60\">";
    for (int i = 0; i < 16; ++i) {
        xml += "<SubTexture x=\"" + std::to_string(i % 4 * 64) + "\" y=\"" + std::to_string(i / 4 * 64) +
               "\" width=\"64\" height=\"64\" frameX=\"0\" frameY=\"0\"/>";
    }
    return xml + "</TextureAtlas>";
}

// Atlases name a PNG beside them; ground tiles are compressed containers.
class MemoryLoad : public ILoad, public std::enable_shared_from_this<MemoryLoad> {
public:
    void load(const std::string& path) override {
        auto self = shared_from_this();
        rt::RunLoop::instance().post(rt::listener([self, path] {
            std::shared_ptr<rt::ByteArray> bytes;
            if (path.ends_with(".xml")) {
                bytes = std::make_shared<rt::ByteArray>(atlasXml("a.png"));
            } else if (path.ends_with(".atf")) {
                std::vector<uint8_t> level(TextureContainer::levelSize(TextureFormat::Compressed, 256, 256));
                auto atf = TextureContainer::write(TextureFormat::Compressed, 256, 256, level);
                bytes = std::make_shared<rt::ByteArray>(atf ? atf.value() : std::vector<uint8_t>{});
            } else {
                bytes = std::make_shared<rt::ByteArray>(
                    rt::Png::encode(rt::Image{256, 256, std::vector<uint8_t>(256 * 256 * 4, 0xC0)}));
            }
            LoadManager::loadOver(self, path, bytes);
        }));
    }
};

struct World {
    std::shared_ptr<Qv3D> root;
    std::shared_ptr<ActiveLayer3d> scene;
    std::vector<std::shared_ptr<DisplayObject3D>> views;

    explicit World(int players = 20) {
        // The engine, the hub, the loop and every model at their start.
        ModelWorld::reset();
        Qv3D::isActivate = true;
        LoadManager::setLoadClass([] { return std::make_shared<MemoryLoad>(); }, [] { return nullptr; });
        // Room for every player's three quads beside the ground and the buildings.
        DisplayObject3D::create3d(NullContext3D::create(), 960, 640, 960, 640, 500 + players * 3);
        rt::RunLoop::instance().turn();
        worldtest::startWorldModels();
        MoveData::init();
        PlayerData::reset();
        PlayerData::setLv(20);
        for (const char* key : {"0", "1", "2", "3", "4", "5"})
            worldtest::install(key, worldtest::regionMap());
        for (int rx = -2; rx <= 4; ++rx) {
            for (int ry = -2; ry <= 4; ++ry)
                RegData::setReg(RegVO::serverDataToVO(worldtest::region(1, rx, ry, 1 + (rx + ry + 8) % 4)));
        }
        MapData::update(1500, 1000);
        root = std::make_shared<Qv3D>();
        scene = std::make_shared<ActiveLayer3d>();
        root->addChild(scene);
        for (int i = 0; i < BUILDINGS; ++i) {
            auto b = std::make_shared<Building>(600 + i * 20);
            b->x = 1500 - 480 + i % 10 * 96;
            b->y = 1000 - 320 + i / 10 * 150;
            b->setupUrl("building/" + std::to_string(i % 4) + ".xml");
            scene->addAndSort(b);
            views.push_back(b);
        }
        // As many columns as rows in the view's proportion, all in view.
        const int columns = std::max(5, int(std::ceil(std::sqrt(players * 1.5))));
        const int rows = (players + columns - 1) / columns;
        for (int i = 0; i < players; ++i) {
            auto p = std::make_shared<Player>();
            p->x = 1500 - 400 + i % columns * (800.0 / columns);
            p->y = 1000 - 250 + i / columns * (500.0 / std::max(rows, 4));
            p->setInfo(1001 + i % 2, 0);
            p->gotoAction(2, BaseRole::STAND, true);
            p->setName("player" + std::to_string(i));
            scene->addAndSortRole(*p);
            views.push_back(p);
        }
        MainRole::instance->setName("me");
        for (int i = 0; i < 200; ++i) {
            rt::RunLoop::instance().turn();
            EventManager::dispatchEvent("enterFrame");
        }
    }
    ~World() {
        views.clear();
        scene.reset();
        root.reset();
        MainRole::instance.reset();
        TextureManager::reset();
        DisplayObject3D::resetRenderer();
    }

    void frame() {
        scene->addAndSortRole(*MainRole::instance);
        DisplayObject3D::beginPass(root.get());
        root->addChildrenUv(Qv3D::STAGE_VALUE);
        DisplayObject3D::context3D->clear();
        DisplayObject3D::drawList();
        DisplayObject3D::context3D->present();
        Sprite3D::sendPresentOver();
    }
};

void BM_WorldSceneFrame(benchmark::State& state) {
    const int players = int(state.range(0));
    World world(players);
    world.frame();
    const int quads = DisplayObject3D::presentNum;
    if (quads < BUILDINGS + players * 2) state.SkipWithError("the scene's textures did not all arrive");
    const long before = allocations;
    for (auto _ : state) world.frame();
    state.counters["allocs/frame"] = double(allocations - before) / double(state.iterations());
    state.counters["quads"] = quads;
    state.counters["time/quad"] = benchmark::Counter(
        quads, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldSceneFrame)->Arg(5)->Arg(20)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond);

// The centre walks back and forth over 8 tiles inside one region, within the
// reach of the pictures the map layer keeps: after the warm-up every picture
// the ring asks for is cached, and a move only re-points sprites.
// (Crossing into another region also asks the server for the regions
// around, which is the region cache's work, not the ring's.)
void BM_TileRingFollow(benchmark::State& state) {
    World world;
    double cx = LAP_START;
    double step = 64;
    auto move = [&] {
        cx += step;
        if (cx >= LAP_START + LAP_TILES * 256 || cx <= LAP_START) step = -step;
        MapData::update(cx, 1000);
    };
    // Two laps of warm-up, with display frames enough after each move for
    // every picture asked for to arrive (the cache decodes one a frame), so
    // the timed laps find them all kept.
    for (int i = 0; i < 4 * LAP_TILES * 4; ++i) {
        move();
        for (int f = 0; f < 8; ++f) {
            rt::RunLoop::instance().turn();
            EventManager::dispatchEvent("enterFrame");
        }
    }
    const long before = allocations;
    for (auto _ : state) move();
    state.counters["allocs/move"] = double(allocations - before) / double(state.iterations());
}
BENCHMARK(BM_TileRingFollow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
