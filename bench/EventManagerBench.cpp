// Dispatch of one hub event to 150 callbacks, the size of the client's
// "enterFrame" audience, beside a plain loop over std::function holding the
// same work. The hub must stay within a small factor of the plain loop and
// allocate nothing per dispatch.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/event/EventManager.h"

namespace {

constexpr int CALLBACKS = 150;
int sink = 0;

void work(const rt::Value& v) { sink += v.isBool() ? 1 : 2; }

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

void BM_HubLambdas(benchmark::State& state) {
    EventManager::reset();
    for (int i = 0; i < CALLBACKS; ++i) {
        EventManager::addEventListener("enterFrame", rt::listener([](const rt::Value& v) { work(v); }));
    }
    rt::Value payload(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventManager::dispatchEvent("enterFrame", payload));
    }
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
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventManager::dispatchEvent("enterFrame", payload));
    }
    state.SetItemsProcessed(state.iterations() * CALLBACKS);
    EventManager::reset();
}
BENCHMARK(BM_HubMembers);

}  // namespace

BENCHMARK_MAIN();
