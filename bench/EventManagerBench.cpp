// Dispatch of one hub event to 150 callbacks, the size of the client's
// "enterFrame" audience, beside a plain loop over std::function holding the
// same work, and beside a plain loop that also locks one weak_ptr per call,
// as the hub must to keep a member callback's object alive while it runs.
// The member dispatch should reach at least half the speed of that loop;
// "allocs" counts the allocations per dispatch, which should be 0.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/EventManager.h"
#include "support/AllocationCounter.h"
#include "support/MedianReporter.h"

namespace {

constexpr int CALLBACKS = 150;
int sink = 0;

void work(const rt::Value& v) {
    sink += v.isBool() ? 1 : 2;
}

struct Walker : rt::Object {
    void onFrame(const rt::Value& v) { work(v); }
};

void BM_PlainFunctionLoop(benchmark::State& state) {
    std::vector<std::function<void(const rt::Value&)>> list;
    for (int i = 0; i < CALLBACKS; ++i) list.emplace_back([](const rt::Value& v) { work(v); });
    rt::Value payload(true);
    for (auto _ : state) {
        for (auto& f : list) f(payload);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * CALLBACKS);
}
BENCHMARK(BM_PlainFunctionLoop);

void BM_WeakLockLoop(benchmark::State& state) {
    std::vector<std::shared_ptr<Walker>> walkers;
    std::vector<std::pair<std::weak_ptr<Walker>, std::function<void(const rt::Value&)>>> list;
    for (int i = 0; i < CALLBACKS; ++i) {
        walkers.push_back(std::make_shared<Walker>());
        Walker* w = walkers.back().get();
        list.emplace_back(walkers.back(), [w](const rt::Value& v) { w->onFrame(v); });
    }
    rt::Value payload(true);
    for (auto _ : state) {
        for (auto& [weak, f] : list) {
            if (auto keep = weak.lock()) f(payload);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * CALLBACKS);
}
BENCHMARK(BM_WeakLockLoop);

// Allocations per iteration of the loop that ran, as a counter.
class Allocations {
public:
    Allocations() : start_(tovan::test::allocations.load()) {}
    void report(benchmark::State& state) const {
        const double made = double(tovan::test::allocations.load() - start_);
        state.counters["allocs"] = benchmark::Counter(made / double(state.iterations()));
    }

private:
    long start_;
};

void BM_HubLambdas(benchmark::State& state) {
    EventManager::reset();
    for (int i = 0; i < CALLBACKS; ++i) {
        EventManager::addEventListener("enterFrame", rt::listener([](const rt::Value& v) { work(v); }));
    }
    rt::Value payload(true);
    Allocations allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventManager::dispatchEvent("enterFrame", payload));
    }
    allocations.report(state);
    state.SetItemsProcessed(state.iterations() * CALLBACKS);
    EventManager::reset();
}
BENCHMARK(BM_HubLambdas);

// Member callbacks of objects owned by shared_ptr: each call also holds its
// object alive while it runs, which costs two atomic counts.
void BM_HubMembers(benchmark::State& state) {
    EventManager::reset();
    std::vector<std::shared_ptr<Walker>> walkers;
    for (int i = 0; i < CALLBACKS; ++i) {
        walkers.push_back(std::make_shared<Walker>());
        EventManager::addEventListener("enterFrame", rt::listener(walkers.back().get(), &Walker::onFrame));
    }
    rt::Value payload(true);
    Allocations allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventManager::dispatchEvent("enterFrame", payload));
    }
    allocations.report(state);
    state.SetItemsProcessed(state.iterations() * CALLBACKS);
    EventManager::reset();
}
BENCHMARK(BM_HubMembers);

class HubReporter : public MedianReporter {
public:
    void Finalize() override {
        MedianReporter::Finalize();
        // Each time over the member dispatch's: its speed relative to the loop.
        std::printf("member dispatch / weak-lock loop speed: %.2f (goal 0.5 or more)\n",
                    speedRatio("BM_HubMembers", "BM_WeakLockLoop"));
        std::printf("member dispatch / function loop speed: %.2f\n",
                    speedRatio("BM_HubMembers", "BM_PlainFunctionLoop"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    HubReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
