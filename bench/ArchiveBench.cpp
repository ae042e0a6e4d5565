// Reads from an archive of 10,000 small members (64 to 575 bytes, the size of
// icons' atlas descriptions and short tables): opening the archive (reading
// and checking its index), one member read straight from QvFile, and the
// whole road of a load through LoadManager with the answer dispatched on the
// hub, which is what a texture or sound request costs on an archive hit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/file/QvFile.h"
#include "engine/file/QvfWriter.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"

namespace {

constexpr int MEMBERS = 10000;

std::string memberPath(int i) {
    return "icon/item/" + std::to_string(i / 100) + "/" + std::to_string(100000 + i) + ".xml";
}

// The archive in a temporary folder, removed when the program ends.
struct Fixture {
    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovan-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        file = folder / "asset.qvf";
        QvfWriter writer;
        for (int i = 0; i < MEMBERS; ++i) {
            paths.push_back(memberPath(i));
            writer.add(paths.back(), std::string(64 + (i * 37) % 512, static_cast<char>('a' + i % 26)));
        }
        if (!writer.write(file)) std::abort();
    }
    ~Fixture() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    std::filesystem::path file;
    std::vector<std::string> paths;
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void BM_QvFileInit(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        QvFile archive;
        if (!archive.init(f.file)) state.SkipWithError("archive refused");
        benchmark::DoNotOptimize(archive.urlObj().size());
    }
    state.counters["members"] = MEMBERS;
}
BENCHMARK(BM_QvFileInit)->Unit(benchmark::kMillisecond);

void BM_QvFileLoad(benchmark::State& state) {
    const Fixture& f = fixture();
    QvFile archive;
    if (!archive.init(f.file)) state.SkipWithError("archive refused");
    size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& path : f.paths) {
            auto member = archive.load(path);
            bytes += member->length();
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * MEMBERS);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_QvFileLoad)->Unit(benchmark::kMillisecond);

// Two archives registered and every path in the second, so each load also
// misses in the first, as optional assets do.
void BM_LoadManagerArchiveHit(benchmark::State& state) {
    const Fixture& f = fixture();
    EventManager::reset();
    LoadManager::reset();
    LoadManager::setLoadClass<Load, QvFile>();
    QvfWriter first;
    first.add("other.xml", "<other/>");
    if (!first.write(f.folder / "first.qvf")) std::abort();
    LoadManager::addPriorityLoad(f.folder / "first.qvf");
    LoadManager::addPriorityLoad(f.file);

    size_t bytes = 0;
    auto count = rt::listener([&bytes](const rt::Value& v) { bytes += v.asBytes()->length(); });
    for (const std::string& path : f.paths) EventManager::addEventListener(LoadManager::eventOf(path), count);
    for (auto _ : state) {
        for (const std::string& path : f.paths) LoadManager::load(path);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * MEMBERS);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    LoadManager::reset();
    EventManager::reset();
}
BENCHMARK(BM_LoadManagerArchiveHit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
