// What a standing screen costs offscreen: the whole client against the demo
// world on the road harness (SDL's offscreen driver, the in-process scripted
// server), at the login screen's notice, at its start block and then in the
// world, each
// left to settle and then run for FRAMES display frames. For each it gives
// the processor time of those frames (all the process's threads, the GL
// driver's among them) as a share of one core at the stage's 30 frames a
// second, the frames the window drew, the pixels it composed again and the
// pixels it copied into the window.
//
// The loop is the virtual one: the frames follow each other at once, so the
// figure is the work of the frames themselves, with none of the waiting a
// real window does between them; per cent of a core is that work at 30
// frames a second. One road per process, so one benchmark does all three screens.
//
//     build/release/bench/bench_StandingBench
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "devserver/Scenario.h"
#include "game/manager/store/TableManager.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "runtime/app/Application.h"
#include "support/road/Road.h"

namespace {

constexpr int FRAMES = 300;
constexpr double SETTLE_MS = 5000;

// Seconds of the monotonic clock, which `perf record -k CLOCK_MONOTONIC`
// stamps its samples with: the counters *_from_s and *_to_s let a profile
// be cut to one standing screen (perf report --time FROM,TO).
double monotonicS() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The demo list names the list server's own port; the road's one server
// answers on another, so the list is given again with it.
void listOnTheRoadsPort(tovan::test::Road& road) {
    const std::string port = std::to_string(road.server().tcpPort());
    auto rules = devserver::Scenario::parse(R"({"rules":[{"id":3,"type":1000,"reply":[{"id":3,"type":1000,)"
                                            R"("json":[[1,"127.0.0.1",)" +
                                                port + R"(,1,"老服","一区 青山",0,2000]]}]}]})",
                                            {});
    if (!rules) return;
    auto& all = road.scenario().rules;
    all.insert(all.begin(), rules.value().rules.begin(), rules.value().rules.end());
}

bool toNotice(tovan::test::Road& road) {
    road.start();
    if (!road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 30000)) return false;
    return road.runUntil([&] { return road.find("okBtn") != nullptr; }, 3000);
}

bool toStartBlock(tovan::test::Road& road) {
    // The notice, and once more the one the channel's close brings back.
    for (int i = 0; i < 2 && road.runUntil([&] { return road.find("okBtn") != nullptr; }, 3000); ++i) {
        road.runFor(500);
        road.tap("okBtn");
        road.runFor(1000);
    }
    return road.runUntil([&] { return road.find("fastBtn") && !road.find("okBtn"); }, 5000);
}

bool intoTheWorld(tovan::test::Road& road) {
    if (!road.tap("fastBtn")) return false;
    if (!road.runUntil([] { return TableManager::isComplete(); }, 60000)) return false;
    return road.runUntil(
        [] {
            const auto& ui = UiLayer::instance;
            return ui && ui->fixedLayer && ui->fixedLayer->state == FixedLayer::OPEN &&
                   !BigProgress::isShow();
        },
        60000);
}

// The standing screen over FRAMES frames, as counters named after it.
void stand(benchmark::State& state, tovan::test::Road& road, const std::string& screen) {
    road.runFor(SETTLE_MS);
    const rt::Window& window = road.application().window();
    const uint64_t shown = window.framesShown(), composed = window.pixelsComposed();
    const uint64_t copied = window.pixelsCopied();
    const double from = monotonicS();
    const double before = processorMs();
    road.runFor(FRAMES * tovan::test::Road::FRAME_MS);
    const double spent = processorMs() - before;
    state.counters[screen + "_core_pct"] = spent / FRAMES * 30 / 10;
    state.counters[screen + "_frames_drawn"] = double(window.framesShown() - shown);
    state.counters[screen + "_px_per_frame"] = double(window.pixelsComposed() - composed) / FRAMES;
    state.counters[screen + "_px_copied_per_frame"] = double(window.pixelsCopied() - copied) / FRAMES;
    state.counters[screen + "_from_s"] = from;
    state.counters[screen + "_to_s"] = monotonicS();
}

void StandingLoginAndWorld(benchmark::State& state) {
    for (auto _ : state) {
        tovan::test::Road road;
        listOnTheRoadsPort(road);
        if (!road.sendPushesAfter(3, 6, R"([900041,"10001","",0])") || !toNotice(road)) {
            state.SkipWithError("the login screen's notice was not reached");
            return;
        }
        stand(state, road, "notice");
        if (!toStartBlock(road)) {
            state.SkipWithError("the login screen was not reached");
            return;
        }
        stand(state, road, "login");
        if (!intoTheWorld(road)) {
            state.SkipWithError("the world was not reached");
            return;
        }
        stand(state, road, "world");
    }
}
BENCHMARK(StandingLoginAndWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
