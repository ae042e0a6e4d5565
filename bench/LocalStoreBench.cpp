// The local store's two costs that grow with what it holds: a flush, which
// re-encodes every value read or set in this run to find what changed (the
// table cache makes that a few megabytes), and opening, which walks the keys
// and checks the file's integrity.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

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
