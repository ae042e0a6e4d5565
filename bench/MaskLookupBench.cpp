// Walkability lookups on a world-map mask of 512 x 512 cells (a 2048 x 2048
// pixel map at one cell per 4 x 4 pixels), as path finding and every step of
// a walking role ask them: the plain cell lookup and the smooth pixel lookup
// that reads the cell's eight neighbours. Neither may allocate.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/util/GetBoolFromByteArray.h"
#include "runtime/value/ByteArray.h"

namespace {

constexpr int CELLS = 512;

rt::Value makeMap() {
    auto bytes = std::make_shared<rt::ByteArray>();
    bytes->setLength(CELLS * CELLS / 8);
    // Roughly two thirds walkable, in an irregular pattern.
    uint32_t seed = 12345;
    for (size_t i = 0; i < bytes->length(); ++i) {
        seed = seed * 1664525 + 1013904223;
        bytes->data()[i] = static_cast<uint8_t>((seed >> 24) | (seed >> 16));
    }
    return rt::Value::array({CELLS, CELLS, rt::Value(bytes)});
}

void BM_DecodeByteArray(benchmark::State& state) {
    const rt::Value mask = makeMap();
    int x = 0, y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetBoolFromByteArray::decodeByteArray(mask, x, y));
        x = (x + 7) % CELLS;
        y = (y + 3) % CELLS;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeByteArray);

void BM_DecodeByteArraySmooth(benchmark::State& state) {
    const rt::Value mask = makeMap();
    int x = 0, y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetBoolFromByteArray::decodeByteArraySmooth(mask, x, y));
        x = (x + 13) % (CELLS * 4);
        y = (y + 5) % (CELLS * 4);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeByteArraySmooth);

}  // namespace

BENCHMARK_MAIN();
