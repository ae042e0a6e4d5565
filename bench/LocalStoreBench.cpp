// The local store's costs that grow with what it holds: a flush, which
// encodes only the values that may have changed (set since the last flush, or
// still reachable by a caller), and opening, which walks the keys and checks
// the file's integrity. The start-up barrier writes some 80 tables at each
// login, each write flushed before it returns.
//
// The anchor is plain SQLite writing the very bytes the store writes (the
// tables' AMF3, encoded before the clock starts), with the store's settings:
// 16 KiB pages, WAL, synchronous FULL, one transaction a table. The store's
// processor time over the anchor's, at 8, 80 and 800 writes, is its own cost
// (the encode, the bookkeeping); the disk's is the same for both.
//
// Both run on two shapes of table: "rows", a thousand rows of plain values,
// each with a text of its own, where nearly all of the store's own cost is
// walking the rows; and "fetched", what the table loader keeps of a fetched
// table (its version and its text, compressed), which is what a login
// writes, and where the encode is little more than a copy.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <sqlite3.h>

#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Folders.h"
#include "runtime/store/LocalStore.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Deflate.h"
#include "support/MedianReporter.h"

namespace {

// A table of a thousand rows of plain values, each with a text of its own.
rt::Value makeRows() {
    rt::Value table = rt::Value::array();
    for (int r = 0; r < 1000; ++r) {
        table.push(rt::Value::array({r, "第" + std::to_string(r) + "行的名字", r * 3, r * 0.5, r % 2 == 0}));
    }
    return table;
}

// The same rows as the table loader stores them once fetched.
rt::Value makeFetchedTable() {
    const std::string text = rt::Json::stringify(makeRows());
    auto version = std::make_shared<rt::ByteArray>(std::vector<uint8_t>(16, 7));
    auto data = std::make_shared<rt::ByteArray>(
        rt::Deflate::deflateFast({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
    return rt::Value::object({{"version", rt::Value(version)}, {"data", rt::Value(data)}});
}

using MakeTable = rt::Value (*)();

// A tenth of a login's table writes, a login's, and ten logins'.
void tableWriteCounts(benchmark::internal::Benchmark* b) {
    b->Arg(8)->Arg(80)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(5);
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
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void fill(rt::LocalStore& store, int tables) {
    for (int t = 0; t < tables; ++t) store.set("table_" + std::to_string(t), makeRows());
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
void BM_TableWritesEachFlushed(benchmark::State& state, MakeTable make) {
    const int tables = int(state.range(0));
    StoreFolder folder;
    std::unique_ptr<rt::LocalStore> store;
    for (auto _ : state) {
        state.PauseTiming();
        store.reset();
        store = std::make_unique<rt::LocalStore>("tovan");
        store->clear();
        // The loader hands each table over and keeps no hold of it.
        std::vector<rt::Value> handed;
        for (int t = 0; t < tables; ++t) handed.push_back(make());
        state.ResumeTiming();
        for (int t = 0; t < tables; ++t) {
            store->set("table_" + std::to_string(t), std::move(handed[static_cast<size_t>(t)]));
            benchmark::DoNotOptimize(store->flush());
        }
    }
}
BENCHMARK_CAPTURE(BM_TableWritesEachFlushed, rows, makeRows)->Apply(tableWriteCounts);
BENCHMARK_CAPTURE(BM_TableWritesEachFlushed, fetched, makeFetchedTable)->Apply(tableWriteCounts);

// A file with the store's table and settings, through SQLite alone.
class PlainFile {
public:
    explicit PlainFile(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            return;
        for (const char* setup :
             {"PRAGMA page_size=16384", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
              "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)",
              "DELETE FROM store"})
            sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO store (key, value) VALUES (?1, ?2)", -1, &upsert_,
                           nullptr);
    }
    ~PlainFile() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    bool ok() const { return upsert_ != nullptr; }
    // One transaction of one row, as a flush of one table makes.
    bool write(const std::string& key, const std::vector<uint8_t>& bytes) {
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_blob64(upsert_, 2, bytes.data(), bytes.size(), SQLITE_STATIC);
        const bool done = sqlite3_step(upsert_) == SQLITE_DONE;
        sqlite3_reset(upsert_);
        return sqlite3_exec(db_, done ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK &&
               done;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// The anchor of the writes above: the same bytes, the file closed and made
// again between rounds while the clock stands.
void BM_PlainSqliteTableWrites(benchmark::State& state, MakeTable make) {
    const int tables = int(state.range(0));
    StoreFolder folder;
    std::vector<std::string> keys;
    std::vector<std::vector<uint8_t>> encoded;
    for (int t = 0; t < tables; ++t) {
        keys.push_back("table_" + std::to_string(t));
        encoded.emplace_back();
        rt::Amf3Writer(encoded.back()).write(make());
    }
    std::unique_ptr<PlainFile> file;
    for (auto _ : state) {
        state.PauseTiming();
        file.reset();
        file = std::make_unique<PlainFile>(folder.path() / "plain.db");
        if (!file->ok()) {
            state.SkipWithError("no SQLite file");
            return;
        }
        state.ResumeTiming();
        for (size_t t = 0; t < encoded.size(); ++t)
            benchmark::DoNotOptimize(file->write(keys[t], encoded[t]));
    }
}
BENCHMARK_CAPTURE(BM_PlainSqliteTableWrites, rows, makeRows)->Apply(tableWriteCounts);
BENCHMARK_CAPTURE(BM_PlainSqliteTableWrites, fetched, makeFetchedTable)->Apply(tableWriteCounts);

// Closing the store after those writes, as the process does once at its end.
void BM_CloseAfterEightyTableWrites(benchmark::State& state) {
    StoreFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<rt::LocalStore>("tovan");
        store->clear();
        for (int t = 0; t < 80; ++t) {
            store->set("table_" + std::to_string(t), makeRows());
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

// Prints, after the usual table, the store's writes against the anchor's on
// processor time (1.0 would be as fast as plain SQLite).
class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf(
            "\nTable writes' speed as a fraction of plain SQLite on the same bytes, on processor time:\n");
        for (const char* shape : {"rows", "fetched"}) {
            for (const char* writes : {"8", "80", "800"}) {
                const std::string name = std::string(shape) + "/" + writes;
                const double ratio =
                    cpuSpeedRatio("BM_TableWritesEachFlushed/" + name, "BM_PlainSqliteTableWrites/" + name);
                if (ratio > 0) std::printf("  %-8s %4s writes  %5.2f\n", shape, writes, ratio);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks<RatioReporter>(argc, argv);
}
