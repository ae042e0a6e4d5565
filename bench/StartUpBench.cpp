// Start-up of the whole client offscreen with the demo world: the work from
// the end of the loader's splash to the first frame of the login screen
// (version check, update, game module, archive join, skins, layer stack),
// and the resident memory once the login screen is up.
//
// The client runs on the virtual loop against the in-process scripted
// server, so the timed part is the client's own work: the waits the
// start-up schedules (the splash, the second before the join) cost no time
// here, and the scripted server answers at once. Each run is a fresh
// install, one per process (the client's statics are the process's).
//
//     build/release/bench/bench_StartUpBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "boot/StartBg.h"
#include "game/view/ui/login/MainLogin.h"
#include "support/road/Road.h"

namespace {

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

void SplashEndToLoginFrame(benchmark::State& state) {
    for (auto _ : state) {
        tovan::test::Road road;
        road.start();
        road.runFor(StartBg::SHOW_MS);
        const auto begin = std::chrono::steady_clock::now();
        const bool reached = road.runUntil([] { return MainLogin::isShow; }, 60000);
        // The login screen's first frame, as the window shows it.
        const bool shown = bool(road.snapshot());
        const auto end = std::chrono::steady_clock::now();
        if (!reached || !shown) {
            state.SkipWithError("the login screen was not reached");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        state.counters["resident_MB"] = residentMegabytes();
    }
}
BENCHMARK(SplashEndToLoginFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
