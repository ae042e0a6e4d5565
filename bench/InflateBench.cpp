// Inflate and deflate of 1 MB of reply-like JSON: the server link inflates
// every compressed frame on the loop, and update packs are inflated whole.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/zip/Deflate.h"

namespace {

// Rows as the bag and role tables send them: ids, names, levels and attribute
// arrays, repetitive but not trivially so.
const std::vector<uint8_t>& gameJson() {
    static const std::vector<uint8_t> text = [] {
        std::string s = "[";
        uint32_t seed = 12345;
        for (int i = 0; s.size() < (1u << 20) - 128; ++i) {
            seed = seed * 1103515245u + 12345u;
            s += "[" + std::to_string(100000 + i) + ",\"青锋剑" + std::to_string(seed % 500) + "\"," +
                 std::to_string(seed % 80) + ",[" + std::to_string(seed % 997) + "," +
                 std::to_string((seed >> 8) % 31) + "," + std::to_string((seed >> 16) % 7) + "],\"normal\"],";
        }
        s.resize(1u << 20);
        return std::vector<uint8_t>(s.begin(), s.end());
    }();
    return text;
}

void BM_Inflate(benchmark::State& state) {
    const auto& text = gameJson();
    const auto packed = rt::Deflate::deflate(text, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto out = rt::Deflate::inflate(packed, rt::Deflate::DEFAULT_CAP, true);
        if (!out.ok()) state.SkipWithError(out.error().c_str());
        benchmark::DoNotOptimize(out.value().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["ratio"] = double(text.size()) / double(packed.size());
}
BENCHMARK(BM_Inflate)->Arg(1)->Arg(6)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_Deflate(benchmark::State& state) {
    const auto& text = gameJson();
    for (auto _ : state) {
        auto packed = rt::Deflate::deflate(text, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Deflate)->Arg(1)->Arg(6)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
