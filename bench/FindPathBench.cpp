// Path searches across one world region of 3072 x 2048 pixels on a walk mask
// of real size (768 x 512 cells), through the map model's own walk test: a
// route through a serpentine of walls, and a goal sealed inside a thick ring,
// which ends at the search's node cap. Neither may allocate once warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/util/findPath/FindPath.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/table/MapTable.h"
#include "runtime/value/ByteArray.h"
#include "support/AllocationCounter.h"

namespace {

using tovan::test::allocations;

constexpr int W = 768, H = 512;         // cells of 4 x 4 pixels
constexpr double RX = 3072, RY = 2048;  // region (1, 1)'s origin

// Three walls 128 cells (512 px) apart, each open at the top or the bottom
// in turn; a ring 40 cells thick around a room near the right edge.
bool blocked(int c, int r) {
    if (c % 128 >= 120 && c < 384) return (c / 128) % 2 == 0 ? r > 60 : r < H - 60;
    const int dc = c - 700, dr = r - 256;
    const bool inRing = dc > -50 && dc < 50 && dr > -50 && dr < 50;
    const bool inRoom = dc > -10 && dc < 10 && dr > -10 && dr < 10;
    return inRing && !inRoom;
}

void setUpWorld() {
    static bool done = false;
    if (done) return;
    done = true;
    auto bytes = std::make_shared<rt::ByteArray>();
    bytes->setLength(W * H / 8);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            if (!blocked(c, r))
                bytes->data()[(r * W + c) / 8] |= static_cast<uint8_t>(1 << ((r * W + c) % 8));
    rt::Value layers = rt::Value::array(
        {rt::Value::object(), rt::Value::array({W, H, rt::Value(bytes)}), rt::Value::null(), 0, 0, 0, 0});
    int malformed = 0;
    MapTable::data["1"] = MapTable::readEntry(layers, malformed);

    rt::Value owner = rt::Value::array();
    for (int i = 0; i < 27; ++i) owner.push(0);
    owner.set(0, 9);
    owner.set(1, "Owner");
    owner.set(2, "");
    owner.set(4, 1);
    owner.set(19, "");
    RegData::init();
    MapData::init();
    RegData::setReg(RegVO::serverDataToVO(
        rt::Value::array({9, 1, 1, rt::Value::array(), rt::Value::array({0, 0, false, 0}), owner})));
    MapData::update(RX + 100, RY + 1000);
}

void search(benchmark::State& state, rt::Point start, rt::Point goal) {
    setUpWorld();
    benchmark::DoNotOptimize(FindPath::startFind(start, goal));  // warm
    const long before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(FindPath::startFind(start, goal));
    state.counters["nodes"] = FindPath::lastNodeCount();
    state.counters["allocs/search"] = double(allocations - before) / double(state.iterations());
}

void BM_FindPathReachable(benchmark::State& state) {
    search(state, {RX + 100, RY + 1000}, {RX + 2000, RY + 1000});
}
BENCHMARK(BM_FindPathReachable)->Unit(benchmark::kMicrosecond);

void BM_FindPathUnreachable(benchmark::State& state) {
    search(state, {RX + 100, RY + 1000}, {RX + 2800, RY + 1024});
}
BENCHMARK(BM_FindPathUnreachable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
