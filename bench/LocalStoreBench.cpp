// The local store's costs that grow with what it holds: a flush, which
// encodes only the values that may have changed (set since the last flush, or
// still reachable by a caller), and opening, which walks the keys and checks
// the file's integrity. The start-up barrier writes some 80 tables at each
// login, each write flushed before it returns; all of them should cost well
// under 50 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/io/Folders.h"
#include "runtime/store/LocalStore.h"

namespace {

rt::Value makeTable(int rows) {
    rt::Value table = rt::Value::array();
    for (int r = 0; r < rows; ++r) {
        table.push(rt::Value::array({r, "第" + std::to_string(r) + "行的名字", r * 3, r * 0.5, r % 2 == 0}));
    }
    return table;
}

// A store folder of its own, removed when the benchmark ends.
class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovan-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        rt::Folders::setStorage(path_);
    }
    ~StoreFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

void fill(rt::LocalStore& store, int tables) {
    for (int t = 0; t < tables; ++t) store.set("table_" + std::to_string(t), makeTable(1000));
    store.flush();
}

void BM_FlushOneChangeBesideCachedTables(benchmark::State& state) {
    StoreFolder folder;
    rt::LocalStore store("tovan");
    fill(store, static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        store.set("alone_chat12:45", ++n);
        benchmark::DoNotOptimize(store.flush());
    }
}
BENCHMARK(BM_FlushOneChangeBesideCachedTables)->Arg(0)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

// The writes alone: the store of the round before is closed (which folds
// its journal into the file and frees its values) while the clock stands,
// since a login writes into a store that stays open; closing is timed below.
void BM_EightyTableWritesEachFlushed(benchmark::State& state) {
    StoreFolder folder;
    std::unique_ptr<rt::LocalStore> store;
    for (auto _ : state) {
        state.PauseTiming();
        store.reset();
        store = std::make_unique<rt::LocalStore>("tovan");
        store->clear();
        // The loader hands each table over and keeps no hold of it.
        std::vector<rt::Value> handed;
        for (int t = 0; t < 80; ++t) handed.push_back(makeTable(1000));
        state.ResumeTiming();
        for (int t = 0; t < 80; ++t) {
            store->set("table_" + std::to_string(t), std::move(handed[static_cast<size_t>(t)]));
            benchmark::DoNotOptimize(store->flush());
        }
    }
}
BENCHMARK(BM_EightyTableWritesEachFlushed)->Unit(benchmark::kMillisecond)->Iterations(5);

// Closing the store after those writes, as the process does once at its end.
void BM_CloseAfterEightyTableWrites(benchmark::State& state) {
    StoreFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<rt::LocalStore>("tovan");
        store->clear();
        for (int t = 0; t < 80; ++t) {
            store->set("table_" + std::to_string(t), makeTable(1000));
            store->flush();
        }
        state.ResumeTiming();
        store.reset();
    }
}
BENCHMARK(BM_CloseAfterEightyTableWrites)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenStoreOfTables(benchmark::State& state) {
    StoreFolder folder;
    {
        rt::LocalStore store("tovan");
        fill(store, static_cast<int>(state.range(0)));
    }
    for (auto _ : state) {
        rt::LocalStore store("tovan");
        benchmark::DoNotOptimize(store.keys().size());
    }
}
BENCHMARK(BM_OpenStoreOfTables)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
