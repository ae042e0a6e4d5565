// The display tree's per-frame paths: the "enterFrame" broadcast, a stage frame
// that moves looping clips, hit testing a screen full of tiles, a pointer move
// through a deep tree, and the dirty-region bookkeeping of moving objects.
// Each reports its heap allocations per iteration; the frame paths should
// report none.
#if defined(__GNUC__) && !defined(__clang__)
// The counting operator new below hands out malloc() memory that the library's
// delete frees; GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation. The library's operator delete releases with free(),
// which matches the malloc() here, so only operator new is replaced.
void* operator new(size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

namespace {

struct Walker : rt::Object {
    int steps = 0;
    void onFrame(rt::Event&) { ++steps; }
};

// Runs the body once per iteration and reports allocations per iteration. A
// first run outside the count lets lists reach their working size.
template <typename F>
void measure(benchmark::State& state, F&& body) {
    body();
    long before = allocations.load();
    for (auto _ : state) body();
    state.counters["allocs/iter"] =
        benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

std::shared_ptr<rt::Sprite> tile(double x, double y) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics().beginFill(0, 0);
    s->graphics().drawRoundRect(0, 0, 40, 40, 8);
    auto art = std::make_shared<rt::Shape>();
    art->graphics().beginFill(0xFFCC00);
    art->graphics().drawCircle(20, 20, 12);
    s->addChild(art);
    s->setX(x);
    s->setY(y);
    return s;
}

void BM_EnterFrameBroadcast(benchmark::State& state) {
    std::vector<std::shared_ptr<rt::Sprite>> sprites;
    std::vector<std::shared_ptr<Walker>> walkers;
    for (int i = 0; i < 150; ++i) {
        sprites.push_back(std::make_shared<rt::Sprite>());
        walkers.push_back(std::make_shared<Walker>());
        sprites.back()->addEventListener(rt::Event::ENTER_FRAME,
                                         rt::eventListener(walkers.back().get(), &Walker::onFrame));
    }
    rt::Event e(rt::Event::ENTER_FRAME);
    measure(state, [&] { rt::EventDispatcher::broadcast(e); });
    state.SetItemsProcessed(state.iterations() * 150);
}
BENCHMARK(BM_EnterFrameBroadcast);

void BM_StageFrameWithClips(benchmark::State& state) {
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    auto timeline = std::make_shared<rt::Timeline>();
    for (int f = 0; f < 4; ++f) {
        rt::TimelineFrame frame;
        for (int c = 0; c < 5; ++c) {
            rt::ChildPlacement p;
            p.name = "part" + std::to_string(c);
            p.symbol = "Shape";
            p.matrix.tx = f * 3 + c;  // the timeline moves every part every frame
            p.factory = [] { return std::make_shared<rt::Shape>(); };
            frame.children.push_back(p);
        }
        timeline->addFrame(std::move(frame));
    }
    rt::Stage stage(960, 640);
    for (int i = 0; i < 100; ++i) stage.addChild(std::make_shared<rt::MovieClip>(timeline));
    measure(state, [&] {
        stage.advanceFrame();
        stage.markRendered();
    });
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StageFrameWithClips);

void BM_HitTestTiles(benchmark::State& state) {
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    rt::Stage stage(960, 640);
    auto panel = std::make_shared<rt::Sprite>();
    stage.addChild(panel);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 22; ++x) panel->addChild(tile(x * 44, y * 44));
    double px = 0;
    measure(state, [&] {
        px = px > 950 ? 3 : px + 7.3;
        benchmark::DoNotOptimize(stage.hitTarget(px, px * 0.6));
    });
}
BENCHMARK(BM_HitTestTiles);

void BM_PointerMoveThroughDeepTree(benchmark::State& state) {
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    rt::Stage stage(960, 640);
    Walker walker;
    std::shared_ptr<rt::DisplayObjectContainer> parent =
        std::shared_ptr<rt::Stage>(&stage, [](rt::Stage*) {});
    for (int depth = 0; depth < 10; ++depth) {
        auto s = tile(2, 2);
        s->addEventListener("mouseMove", rt::eventListener(&walker, &Walker::onFrame));
        parent->addChild(s);
        parent = s;
    }
    measure(state, [&] { stage.injectPointer(rt::PointerPhase::Move, 30, 30); });
}
BENCHMARK(BM_PointerMoveThroughDeepTree);

void BM_DirtyRegionOfMovingBoxes(benchmark::State& state) {
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    rt::Stage stage(960, 640);
    std::vector<std::shared_ptr<rt::Sprite>> boxes;
    for (int i = 0; i < 300; ++i) {
        boxes.push_back(tile(i % 20 * 45, i / 20 * 40));
        stage.addChild(boxes.back());
    }
    stage.markRendered();
    double dx = 1;
    measure(state, [&] {
        dx = -dx;
        for (auto& b : boxes) b->setX(b->x() + dx);
        benchmark::DoNotOptimize(stage.dirtyRect());
        stage.markRendered();
    });
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_DirtyRegionOfMovingBoxes);

}  // namespace

BENCHMARK_MAIN();
