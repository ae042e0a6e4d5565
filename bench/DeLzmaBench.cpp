// Joining one packaged part of 20 MB (an LZMA-alone stream with an 8 MiB
// dictionary, the packer's default) into the archive, against `xz -d` writing
// the same data to a file in the same folder. Two figures matter besides the
// time: "vs_xz", xz's time over ours (at least 0.95), and "peak_MiB", the
// join's peak resident growth, measured in a child process so earlier
// benchmarks do not count, against "limit_MiB" (twice the dictionary plus
// 8 MiB).
#include <benchmark/benchmark.h>
#include <lzma.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/load/DeLzma.h"
#include "runtime/io/FileSystem.h"
#include "runtime/loop/RunLoop.h"

namespace {

namespace fsys = std::filesystem;

constexpr size_t PART_SIZE = 20u << 20;
constexpr uint32_t DICTIONARY = 8u << 20;

// Text-like bytes: words from a small vocabulary with numbers between them,
// which compress about as well as the archive's tables and descriptions.
std::vector<uint8_t> archiveLike(size_t size) {
    static const char* words[] = {"<frame ", "x=\"", "\" y=\"", "name=\"", "icon/item/", ".png",
                                  "天龙",    "武功", "\"/>\n",  "role",    "skill_",     "0"};
    std::vector<uint8_t> out;
    out.reserve(size);
    uint32_t x = 12345;
    while (out.size() < size) {
        x = x * 1103515245u + 12345u;
        std::string piece = words[(x >> 16) % 12];
        if ((x >> 8) % 3 == 0) piece += std::to_string((x >> 4) % 100000);
        out.insert(out.end(), piece.begin(), piece.end());
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> compress(const std::vector<uint8_t>& data) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    options.dict_size = DICTIONARY;
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) std::abort();
    std::vector<uint8_t> out(data.size() + data.size() / 2 + 4096);
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END) std::abort();
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    return out;
}

struct Fixture {
    Fixture() {
        std::string pattern = (fsys::temp_directory_path() / "tovan-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        rt::fs::makeFolders(folder / "lzma");
        if (!rt::fs::writeAtomic(folder / "lzma/asset1.7z", compress(archiveLike(PART_SIZE)))) std::abort();
    }
    ~Fixture() {
        std::error_code ec;
        fsys::remove_all(folder, ec);
    }
    fsys::path folder;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void joinIn(const fsys::path& folder) {
    rt::RunLoop& loop = rt::RunLoop::instance();
    loop.reset(rt::RunLoop::Driver::Virtual);
    DeLzma joiner([](const fsys::path&) { return std::optional<uint64_t>(uint64_t{1} << 40); });
    int last = 1;
    if (!joiner.start("asset.qvf", folder, folder, folder / "lzma", "asset", ".7z", PART_SIZE,
                      [&](int i) { last = i; })) {
        std::abort();
    }
    while (last > 0) loop.runFrames(1);
    if (last != 0 || rt::fs::size(folder / "asset.qvf") != PART_SIZE) std::abort();
}

void join() {
    joinIn(fixture().folder);
}

double secondsOf(void (*run)()) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void xzDecode() {
    const fsys::path& folder = fixture().folder;
    const std::string command = "xz --format=lzma -dc '" + (folder / "lzma/asset1.7z").string() + "' > '" +
                                (folder / "asset.xz-out").string() + "'";
    if (std::system(command.c_str()) != 0) std::abort();
}

// A "Vm..." line of /proc/self/status, in KiB.
long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// The join's peak resident growth, in a fresh process of this program: a
// forked child would reuse heap pages its parent already touched.
double peakMiB() {
    const std::string command =
        "TOVAN_JOIN_FOLDER='" + fixture().folder.string() + "' /proc/" + std::to_string(::getpid()) + "/exe";
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) std::abort();
    long grown = -1;
    if (std::fscanf(child, "%ld", &grown) != 1) grown = -1;
    ::pclose(child);
    return grown / 1024.0;
}

void BM_JoinTwentyMegabytePart(benchmark::State& state) {
    fixture();
    // The page cache holds the part for both decoders alike.
    xzDecode();
    double ours = 0, xz = 0;
    for (auto _ : state) {
        const double s = secondsOf(join);
        ours += s;
        state.SetIterationTime(s);
        xz += secondsOf(xzDecode);
    }
    state.counters["vs_xz"] = xz / ours;
    state.counters["peak_MiB"] = peakMiB();
    state.counters["limit_MiB"] = 2.0 * DICTIONARY / (1 << 20) + 8;
}
BENCHMARK(BM_JoinTwentyMegabytePart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Run with TOVAN_JOIN_FOLDER set, the program only joins the part in that
// folder and prints its peak resident growth in KiB.
int main(int argc, char** argv) {
    if (const char* folder = std::getenv("TOVAN_JOIN_FOLDER")) {
        const long before = statusKiB("VmRSS");
        joinIn(folder);
        std::printf("%ld\n", statusKiB("VmHWM") - before);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
