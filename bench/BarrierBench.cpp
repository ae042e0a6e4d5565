// The start-up barrier of one login as the client lives it, without the
// socket: every static table's reply (the demo world's rows, grown to a
// realistic size by repeating each table's rows under new ids) decoded,
// cached in the local store and built into its table, then every model's
// first messages of the demo world through the codec registry, until
// "init_data_complete". The rows the round before built are freed while the
// clock stands (a process builds its tables once), and that teardown is
// timed on its own. Beside it, the raw cost of inflating and parsing the
// same table texts with nothing around them; the table replies' speed as a
// fraction of that is printed after the table of results.
//
// Each timed round also reports the thread's user and kernel time and page
// faults, and under callgrind its instructions alone, one dump per round:
//     valgrind --tool=callgrind bench_BarrierBench --benchmark_min_time=0 \
//         --benchmark_repetitions=3 --benchmark_filter='^(Barrier|TableReplies)$'
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/Scenario.h"
#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "game/data/login/LoginData.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/registry/GameTables.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ReplyWait.h"
#include "runtime/app/HeapPolicy.h"
#include "runtime/codec/Amf3.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Deflate.h"
#include "support/MedianReporter.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

namespace fs = std::filesystem;

// Rows a table is grown to, about what the shipped tables hold.
constexpr size_t ROWS = 400;

struct Frame {
    int id;
    int type;
    std::vector<uint8_t> payload;
    bool json = false;  // a JSON table's reply
};

struct World {
    std::vector<Frame> tables;                   // static table replies: flag, version, JSON
    std::vector<Frame> emptyTables;              // the same replies, each with no rows
    std::vector<Frame> firsts;                   // the models' first messages
    std::vector<std::vector<uint8_t>> deflated;  // each table's JSON, as the store keeps it
    size_t tableBytes = 0;
};

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

rt::Value readJson(const fs::path& path) {
    auto v = rt::Json::parse(readText(path));
    return v ? v.value() : rt::Value();
}

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// Repeats a table's rows under new first-column ids, up to ROWS rows.
rt::Value grown(const rt::Value& rows) {
    if (!rows.isArray() || rows.size() == 0 || !rows[0].isArray() || !rows[0][0].isNumber()) return rows;
    rt::Value out = rt::Value::array();
    for (size_t i = 0; out.size() < ROWS; ++i) {
        const size_t round = i / rows.size();
        rt::Value row = rt::Json::parse(rt::Json::stringify(rows[i % rows.size()])).value();
        if (round > 0) row.set(0, row[0].toNumber() + 100000.0 * double(round));
        out.push(row);
    }
    return out;
}

// A table reply of the same table and version without rows: JSON "[]", or
// for an AMF table an empty object, compressed as it travels.
Frame emptied(int id, int type, const std::vector<uint8_t>& payload, bool json) {
    std::vector<uint8_t> empty(payload.begin(), payload.begin() + std::min<size_t>(payload.size(), 17));
    if (empty.size() < 17) return {id, type, empty, json};
    std::vector<uint8_t> rows;
    if (json) {
        rows = bytesOf("[]");
    } else {
        rt::ByteArray amf;
        rt::Amf3::write(amf, rt::Value::object());
        rows = rt::Deflate::deflate(amf.vector());
    }
    empty.insert(empty.end(), rows.begin(), rows.end());
    return {id, type, std::move(empty), json};
}

// The frames of a scenario file and its includes, in order: the table
// replies (their rows grown where they are JSON), the role's first
// messages.
void addScenario(World& w, const fs::path& file, const devserver::Scenario& scenario) {
    // Which replies are tables and which are first messages is read from
    // the files; the bytes come from the scenario the server would send.
    std::set<std::pair<int, int>> tables, jsonTables;
    std::function<void(const fs::path&)> walk = [&](const fs::path& f) {
        const rt::Value s = readJson(f);
        for (size_t i = 0; i < s["include"].size(); ++i) walk(f.parent_path() / s["include"][i].toString());
        for (size_t i = 0; i < s["rules"].size(); ++i) {
            const rt::Value& replies = s["rules"][i]["reply"];
            for (size_t r = 0; r < replies.size(); ++r) {
                const rt::Value& reply = replies[r];
                if (!reply["parts"].isArray()) continue;
                const std::pair<int, int> key{reply["id"].toInt(), reply["type"].toInt()};
                tables.insert(key);
                if (reply["parts"][2].has("json")) jsonTables.insert(key);
            }
        }
    };
    walk(file);
    std::set<std::pair<int, int>> seen;
    for (const auto& rule : scenario.rules) {
        for (const auto& f : rule.reply) {
            const std::pair<int, int> key{f.id, f.type};
            if (!tables.count(key) || !seen.insert(key).second) continue;
            std::vector<uint8_t> payload = f.payload;
            bool json = false;
            if (jsonTables.count(key) && payload.size() > 17) {
                auto rows = rt::Json::parse(std::span<const uint8_t>(payload).subspan(17));
                if (rows) {
                    const std::string text = rt::Json::stringify(grown(rows.value()));
                    payload.resize(17);
                    payload.insert(payload.end(), text.begin(), text.end());
                    w.deflated.push_back(rt::Deflate::deflate(bytesOf(text)));
                    w.tableBytes += text.size();
                    json = true;
                }
            }
            w.emptyTables.push_back(emptied(f.id, f.type, payload, json));
            w.tables.push_back({f.id, f.type, std::move(payload), json});
        }
    }
    auto first = [&](const devserver::Scenario::Frame& f) {
        std::vector<uint8_t> payload = f.payload;
        if (f.deflate) payload = rt::Deflate::inflate(payload, 64u << 20, true).value();
        w.firsts.push_back({f.id, f.type, std::move(payload)});
    };
    for (const auto& f : scenario.onConnect) first(f);
    // The server's answers to what the barrier asks, in the order they are
    // asked: the role's own records (choosing the demo role), then the
    // regions around the camera, which the first position of the player
    // asks for and which the map models wait for.
    for (const std::pair<int, int>& request : {std::pair{3, 6}, std::pair{1020, 1}}) {
        for (const auto& rule : scenario.rules) {
            if (rule.id != request.first || !rule.type || *rule.type != request.second) continue;
            for (const auto& f : rule.reply) first(f);
            break;
        }
    }
}

// The thread's own processor time and page faults, to split a round's cost
// into the client's code and the kernel's work for it (fresh pages of the
// heap, the store's write).
struct ThreadUsage {
    double user = 0, system = 0, faults = 0;

    static ThreadUsage now() {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
        return {seconds(u.ru_utime), seconds(u.ru_stime), double(u.ru_minflt + u.ru_majflt)};
    }
    void add(const ThreadUsage& from, const ThreadUsage& to) {
        user += to.user - from.user;
        system += to.system - from.system;
        faults += to.faults - from.faults;
    }
    // Per round, in milliseconds and faults.
    void report(benchmark::State& state) const {
        const double rounds = double(std::max<int64_t>(1, int64_t(state.iterations())));
        state.counters["user_ms"] = user * 1e3 / rounds;
        state.counters["sys_ms"] = system * 1e3 / rounds;
        state.counters["faults"] = faults / rounds;
    }
};

// What the timed part of each round costs, beside the benchmark's clocks:
// the thread's user and kernel time and page faults, and under callgrind
// the instructions of each round alone, zeroed where the clock starts and
// dumped, one file per round named after the benchmark, where it stops
// (outside valgrind both requests do nothing).
class RoundCount {
public:
    explicit RoundCount(const char* name) : name_(name) {}
    void start() {
        CALLGRIND_ZERO_STATS;
        at_ = ThreadUsage::now();
    }
    void end() {
        usage_.add(at_, ThreadUsage::now());
        CALLGRIND_DUMP_STATS_AT(name_);
    }
    void report(benchmark::State& state) const { usage_.report(state); }

private:
    const char* name_;
    ThreadUsage at_, usage_;
};

const World& world() {
    static const World w = [] {
        World out;
        const fs::path file = fs::path(TOVAN_SOURCE_DIR) / "tools/devserver/demo/demo.json";
        auto scenario = devserver::Scenario::load(file);
        if (scenario) addScenario(out, file, scenario.value());
        return out;
    }();
    return w;
}

const PackConfig::PackMap& packs() {
    static const PackConfig::PackMap map = PackConfig::getAllPackClass();
    return map;
}

void deliver(const Frame& f) {
    auto codec = packs().find(f.id);
    if (codec == packs().end()) return;
    rt::ByteArray payload(f.payload);
    codec->second(f.type, payload);
}

// An empty store, ready as after the first start-up's seeding, so every
// table is fetched and cached afresh.
void prepareStore() {
    DataManager::clearSharedObj();
    DataManager::writeSharedObj(DataManager::INIT_KEY, true, true);
    DataManager::loadLocalData();
    rt::RunLoop::instance().runUntil([] { return DataManager::isLoadLocalOver(); });
}

void deliverAll(const std::vector<Frame>& frames) {
    for (const Frame& f : frames) deliver(f);
}

// No listeners, no tables and an empty store.
void resetModels() {
    EventManager::reset();
    TableManager::reset();
    DataManager::reset();
    prepareStore();
}

// The table replies built into their tables, up to the turn that ends the
// read, whose flush writes the tables.
void buildTables(const std::vector<Frame>& frames) {
    TableManager::init(nullptr, &GameTables::init);
    deliverAll(frames);
    rt::RunLoop::instance().runUntil([] { return false; }, 1);
}

// The rows of the round before, which the table classes hold until their next
// table replaces them, freed by a round of tables without rows. A process
// builds its tables once, so a real login never frees earlier rows: the
// barrier's rounds are timed without it, and the cost stands on its own
// below.
void tearDownPreviousRows(const World& w) {
    TableManager::reset();
    DataManager::reset();
    prepareStore();
    buildTables(w.emptyTables);
}

// What every timed round of the table replies starts from, with the clock
// stopped: the round before's rows freed, then nothing built and an empty
// store on a fresh virtual loop.
void startRound(const World& w) {
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    EventManager::reset();
    ReplyWait::reset();
    tearDownPreviousRows(w);
    resetModels();
}

// One login's barrier from an empty store.
void Barrier(benchmark::State& state) {
    rt::FileTempFolder dir;
    rt::Folders::setStorage(dir.path() / "storage");
    const World& w = world();
    bool complete = false;
    RoundCount count("Barrier");
    for (auto _ : state) {
        state.PauseTiming();
        startRound(w);
        LoginData::uid = 900001;
        complete = false;
        EventManager::addEventListener(DataManager::INIT_DATA_COMPLETE,
                                       rt::listener([&](const rt::Value&) { complete = true; }));
        state.ResumeTiming();
        count.start();
        TableManager::init(nullptr, &GameTables::init);
        deliverAll(w.tables);
        DataManager::init(FeatureModels::models());
        deliverAll(w.firsts);
        // Reports that wait for a turn of the loop.
        rt::RunLoop::instance().runUntil([&] { return complete; }, 10);
        benchmark::DoNotOptimize(complete);
        count.end();
    }
    count.report(state);
    // What the demo world brought in: the tables' reports (the start-up goes
    // on at 72 of them; 74 come in all), and the models' reports against
    // their number.
    state.counters["tables"] = double(TableManager::completeNum());
    state.counters["reports"] = double(DataManager::currentInitDataNum());
    state.counters["models"] = double(DataManager::initDataNum());
    state.counters["complete"] = complete && TableManager::isComplete() ? 1 : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.tableBytes));
}

// What the barrier leaves out: freeing the rows a round built, with the
// small round of empty tables that frees them.
void PreviousRowsTeardown(benchmark::State& state) {
    rt::FileTempFolder dir;
    rt::Folders::setStorage(dir.path() / "storage");
    const World& w = world();
    RoundCount count("PreviousRowsTeardown");
    for (auto _ : state) {
        state.PauseTiming();
        resetModels();
        buildTables(w.tables);
        EventManager::reset();
        state.ResumeTiming();
        count.start();
        tearDownPreviousRows(w);
        count.end();
    }
    count.report(state);
}

// The table replies alone: decoded, stored and built.
void TableReplies(benchmark::State& state) {
    rt::FileTempFolder dir;
    rt::Folders::setStorage(dir.path() / "storage");
    const World& w = world();
    RoundCount count("TableReplies");
    for (auto _ : state) {
        state.PauseTiming();
        startRound(w);
        state.ResumeTiming();
        count.start();
        buildTables(w.tables);
        count.end();
    }
    count.report(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.tableBytes));
}

// The fetch of the same JSON tables without the table classes: each reply
// decoded by the codec's rule, parsed, compressed and cached in the store by
// its loader, whose callback only looks at the table, which is then dropped
// as the client drops it once a table class has read its rows. What the
// loading costs around inflating and parsing, apart from the rows each table
// class builds.
void TableFetches(benchmark::State& state) {
    rt::FileTempFolder dir;
    rt::Folders::setStorage(dir.path() / "storage");
    const World& w = world();
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetModels();
        for (size_t i = 0; i < w.tables.size(); ++i) {
            if (!w.tables[i].json) continue;
            const std::string name = "bench_table_" + std::to_string(i);
            ServerTableLoader::load(
                name, [&rows](const rt::Value& table) { rows += table.size(); }, [](const rt::ByteArray*) {},
                name, false);
        }
        state.ResumeTiming();
        for (size_t i = 0; i < w.tables.size(); ++i) {
            if (!w.tables[i].json) continue;
            rt::ByteArray payload(w.tables[i].payload);
            const int type = static_cast<int>(i);
            PackUtil::dispatchReply("bench_table_", type, payload, {type});
        }
        // The turn that ends the read, whose flush writes the tables.
        rt::RunLoop::instance().runUntil([] { return false; }, 1);
    }
    benchmark::DoNotOptimize(rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.tableBytes));
}

// The same tables inflated from their stored form and parsed, nothing more.
void RawInflateParse(benchmark::State& state) {
    const World& w = world();
    size_t elements = 0;
    for (auto _ : state) {
        for (const auto& packed : w.deflated) {
            auto text = rt::Deflate::inflate(packed, 64u << 20, true);
            auto value = rt::Json::parse(text.value());
            if (value) elements += value.value().size();
        }
    }
    benchmark::DoNotOptimize(elements);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.tableBytes));
}

BENCHMARK(Barrier)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviousRowsTeardown)->Unit(benchmark::kMillisecond);
BENCHMARK(TableReplies)->Unit(benchmark::kMillisecond);
BENCHMARK(TableFetches)->Unit(benchmark::kMillisecond);
BENCHMARK(RawInflateParse)->Unit(benchmark::kMillisecond);

class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        // The table replies also wait for the store's flush to reach the
        // disk; the comparison is of the client's own processor time.
        std::printf(
            "\nTable replies' speed as a fraction of inflate + parse alone, on processor time (%zu tables, "
            "%zu bytes):\n",
            world().tables.size(), world().tableBytes);
        const double ratio = cpuSpeedRatio("TableReplies", "RawInflateParse");
        if (ratio > 0) std::printf("  with the table classes' rows   %5.2f\n", ratio);
        const double fetches = cpuSpeedRatio("TableFetches", "RawInflateParse");
        if (fetches > 0) std::printf("  the fetch and cache alone      %5.2f\n", fetches);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The allocator's thresholds of the client itself, whose large blocks
    // (a big table's text, its compressed copy) are then mapped on their own.
    rt::HeapPolicy::apply();
    rt::setLogSink([](std::string_view, std::string_view) {});
    return runBenchmarks<RatioReporter>(argc, argv);
}
