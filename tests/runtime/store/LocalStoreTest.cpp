#include "runtime/store/LocalStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FaultyVfs.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

namespace rt {
namespace {

class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folders::setStorage(dir.path());
        store = std::make_unique<LocalStore>("tovan");
        setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "store") reports.emplace_back(message);
        });
    }
    void TearDown() override {
        setLogSink({});
        Folders::init();
    }
    void reopen() {
        store.reset();
        store = std::make_unique<LocalStore>("tovan");
    }
    // Runs one statement on the store's file behind the store's back.
    void sql(const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(db);
    }
    std::filesystem::path file() const { return dir / "tovan.db"; }

    FileTempFolder dir;
    std::vector<std::string> reports;
    std::unique_ptr<LocalStore> store;  // opened in SetUp, once storage points at dir
};

TEST_F(LocalStoreTest, FlushedValuesOfEveryKindComeBackAfterReopen) {
    auto bytes = std::make_shared<ByteArray>(std::string_view("\x00\x01\xFF", 3));
    const std::vector<std::pair<std::string, Value>> values = {
        {"init", true},
        {"server", 12},
        {"ratio", 0.25},
        {"name", "天龙"},
        {"nothing", Value::null()},
        {"table_item",
         Value::object({{"version", 3}, {"rows", Value::array({1, "two", Value::object({{"x", -1}})})}})},
        {"raw", Value(bytes)},
        {"alone_chat12:45", Value::array({})},
    };
    for (const auto& [key, value] : values) store->set(key, value);
    EXPECT_TRUE(store->persistent());
    ASSERT_TRUE(store->flush());
    reopen();
    EXPECT_EQ(store->keys().size(), values.size());
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->get(key).deepEquals(value)) << store->get(key).toString();
    }
    EXPECT_TRUE(store->get("absent").isUndefined());
    EXPECT_TRUE(reports.empty());
}

TEST_F(LocalStoreTest, ChangesMadeInPlaceAreWrittenByTheNextFlush) {
    Value account = Value::object({{"name", "p"}});
    store->set("account", account);
    store->set("other", 1);
    ASSERT_TRUE(store->flush());
    // The caller keeps its object and changes it after the flush.
    account.set("server", 7);
    ASSERT_TRUE(store->flush());
    reopen();

    Value live = store->get("account");
    EXPECT_EQ(live["server"].toInt(), 7);
    EXPECT_TRUE(store->get("account") == live);  // the cached object itself
    live.set("list", Value::array({1}));
    live["list"].push(2);
    // A flush for some other key writes the changed object too.
    store->set("other", 2);
    ASSERT_TRUE(store->flush());
    reopen();
    EXPECT_TRUE(store->get("account")["list"].deepEquals(Value::array({1, 2})));
    EXPECT_EQ(store->get("other").toInt(), 2);
}

// A flush leaves alone a row that already holds the value's bytes, however
// the value came (set again, or read from the file); a row behind the
// store's back shows which rows it wrote. A change that keeps the length is
// still written.
TEST_F(LocalStoreTest, ARowThatHoldsTheValuesBytesIsNotWrittenAgain) {
    const auto table = [](int first) { return Value::array({first, "第一行的名字", 0.5}); };
    store->set("read", "x");
    ASSERT_TRUE(store->flush());
    reopen();
    store->get("read");
    store->set("table", table(1));
    ASSERT_TRUE(store->flush());
    sql("UPDATE store SET value = x'0409' WHERE key IN ('table', 'read')");
    store->get("read");
    store->set("table", table(1));
    store->set("other", 1);
    ASSERT_TRUE(store->flush());
    reopen();
    EXPECT_EQ(store->get("other").toInt(), 1);
    EXPECT_EQ(store->get("table").toInt(), 9);
    EXPECT_EQ(store->get("read").toInt(), 9);

    store->set("table", table(1));
    ASSERT_TRUE(store->flush());
    store->set("table", table(2));
    ASSERT_TRUE(store->flush());
    reopen();
    EXPECT_TRUE(store->get("table").deepEquals(table(2)));
}

TEST_F(LocalStoreTest, NothingIsWrittenBeforeAFlush) {
    store->set("kept", 1);
    ASSERT_TRUE(store->flush());
    store->set("lost", 2);
    store->get("kept");
    store->remove("kept");
    reopen();
    EXPECT_EQ(store->get("kept").toInt(), 1);
    EXPECT_TRUE(store->get("lost").isUndefined());
}

TEST_F(LocalStoreTest, RemoveAndClearReachTheFile) {
    store->set("a", 1);
    store->set("b", 2);
    store->set("c", 3);
    ASSERT_TRUE(store->flush());
    store->remove("a");
    store->remove("never");
    ASSERT_TRUE(store->flush());
    reopen();
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"b", "c"}));

    // Removed and set again before one flush: the new value wins.
    store->remove("b");
    store->set("b", "again");
    ASSERT_TRUE(store->flush());
    reopen();
    EXPECT_EQ(store->get("b").toString(), "again");

    // Removed while a flush still had it to write (set since the last one,
    // or held by a caller): nothing of it reaches the file.
    const Value held = Value::array({1});
    store->set("d", held);
    ASSERT_TRUE(store->flush());
    store->set("e", 5);
    store->remove("d");
    store->remove("e");
    ASSERT_TRUE(store->flush());
    reopen();
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"b", "c"}));

    // clear empties the file at once, without a flush.
    ASSERT_TRUE(store->clear());
    EXPECT_TRUE(store->keys().empty());
    reopen();
    EXPECT_TRUE(store->keys().empty());
}

TEST_F(LocalStoreTest, AValueThatNoLongerDecodesIsAbsentAndReportedOnce) {
    store->set("good", "fine");
    store->set("bad", 1);
    ASSERT_TRUE(store->flush());
    store.reset();
    sql("UPDATE store SET value = x'06' WHERE key = 'bad'");  // a string marker with nothing after it
    reopen();

    EXPECT_TRUE(store->get("bad").isUndefined());
    EXPECT_TRUE(store->get("bad").isUndefined());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("\"bad\""), std::string::npos);
    EXPECT_EQ(store->keys(), std::vector<std::string>{"good"});
    EXPECT_EQ(store->get("good").toString(), "fine");

    // The next flush drops the row, so the next run does not meet it again.
    ASSERT_TRUE(store->flush());
    reopen();
    EXPECT_TRUE(store->get("bad").isUndefined());
    EXPECT_EQ(reports.size(), 1u);
}

// The caller's ways of keeping hold of a stored value and changing it in
// place after a flush; each change must reach the file with the next flush,
// whatever else that flush writes.
TEST_F(LocalStoreTest, EveryWayOfChangingAValueInPlaceReachesTheFile) {
    struct Case {
        const char* name;
        std::function<void(LocalStore&)> change;  // runs after a flush, before the next
    };
    Value kept;  // what a case holds across the flush
    const std::vector<Case> cases = {
        {"the got value, held across a flush", [&](LocalStore&) { kept.set("n", 2); }},
        {"a row of the got value, the value itself dropped", [&](LocalStore&) { kept.set(0, "changed"); }},
        {"got, changed and dropped before the flush",
         [&](LocalStore& s) { s.get("t")["rows"].set(1, "changed"); }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        store->set("t", Value::object({{"n", 1}, {"rows", Value::array({Value::array({1}), 2})}}));
        store->set("other", 0);
        ASSERT_TRUE(store->flush());
        // A flush with the value the store's alone, so nothing needs it again.
        ASSERT_TRUE(store->flush());
        if (i == 0) kept = store->get("t");
        if (i == 1) kept = store->get("t")["rows"][0];
        ASSERT_TRUE(store->flush());
        cases[i].change(*store);
        kept = Value();
        store->set("other", static_cast<int>(i) + 1);
        ASSERT_TRUE(store->flush());
        const Value expected = store->get("t");
        reopen();
        EXPECT_TRUE(store->get("t").deepEquals(expected)) << store->get("t").toString();
        EXPECT_FALSE(store->get("t").deepEquals(
            Value::object({{"n", 1}, {"rows", Value::array({Value::array({1}), 2})}})));
    }
}

// A disk that fails to give a value for a while must not cost the value: the
// read fails, nothing flushes over or deletes the row, and once the disk
// recovers the value reads back as it was.
TEST_F(LocalStoreTest, AValueTheDiskFailsToGiveIsKeptInTheFile) {
    store.reset();
    FaultyVfs::install();
    // Bigger than SQLite's page cache, so opening (which walks every page)
    // leaves the start of the value to be read from the disk again.
    std::vector<uint8_t> noise(4 << 20);
    std::mt19937 random(7);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    const Value big(std::make_shared<ByteArray>(noise));
    reopen();
    store->set("big", big);
    store->set("small", 1);
    ASSERT_TRUE(store->flush());
    reopen();

    FaultyVfs::failReads = true;
    auto failed = store->read("big");
    FaultyVfs::failReads = false;
    EXPECT_GT(FaultyVfs::failedReads, 0);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.kind(), ErrorKind::Io);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("\"big\""), std::string::npos);
    EXPECT_TRUE(store->has("big"));
    // Flushes for other keys leave its row alone.
    store->set("small", 2);
    EXPECT_TRUE(store->flush());
    reopen();
    FaultyVfs::uninstall();

    EXPECT_EQ(store->get("small").toInt(), 2);
    auto value = store->read("big");
    ASSERT_TRUE(value.ok());
    EXPECT_TRUE(value.value().deepEquals(big));
    EXPECT_FALSE(store->has("absent"));
    EXPECT_TRUE(store->read("absent").ok());
}

struct Spoiler {
    const char* name;
    std::function<void()> spoil;
    std::vector<std::string> kept;  // keys the rebuilt store still holds
};

TEST_F(LocalStoreTest, ABrokenFileIsMovedAsideAndWhatItStillHoldsIsKept) {
    auto patch = [&](size_t offset, std::vector<uint8_t> with) {
        auto bytes = fs::readAll(file()).value();
        ASSERT_LE(offset + with.size(), bytes.size());
        std::copy(with.begin(), with.end(), bytes.begin() + offset);
        ASSERT_TRUE(fs::writeAtomic(file(), bytes).ok());
    };
    const std::vector<Spoiler> spoilers = {
        {"garbage", [&] { ASSERT_TRUE(fs::writeAtomic(file(), std::vector<uint8_t>(5000, 0x5A)).ok()); }, {}},
        {"foreign schema",
         [&] {
             fs::remove(file());
             sql("CREATE TABLE store (id INTEGER, data TEXT)");
         },
         {}},
        {"torn header", [&] { patch(16, std::vector<uint8_t>(84, 0xEE)); }, {}},
        // A header asking for a newer writer: SQLite only reads such a file.
        {"newer writer", [&] { patch(18, {3}); }, {"k"}},
        // Rebuild the key index without one row; lookups miss it, the table
        // scan still has it.
        {"index out of step",
         [&] {
             sql("PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = replace(sql, 'PRIMARY KEY ', '') "
                 "WHERE name = 'store'; DELETE FROM sqlite_schema WHERE name = 'sqlite_autoindex_store_1';");
             sql("INSERT INTO store VALUES ('extra', x'0401')");
             sql("PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = replace(sql, 'key TEXT', "
                 "'key TEXT PRIMARY KEY') WHERE name = 'store'; INSERT INTO sqlite_schema "
                 "SELECT 'index', 'sqlite_autoindex_store_1', 'store', rootpage + 1, NULL FROM sqlite_schema "
                 "WHERE name = 'store';");
         },
         {"extra", "k"}},
    };
    for (const Spoiler& s : spoilers) {
        SCOPED_TRACE(s.name);
        store->set("k", s.name);
        ASSERT_TRUE(store->flush());
        store.reset();
        s.spoil();
        reports.clear();

        reopen();
        EXPECT_TRUE(store->persistent());
        EXPECT_EQ(store->keys(), s.kept);
        if (!s.kept.empty()) {
            EXPECT_EQ(store->get("k").toString(), s.name);
        }
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_TRUE(fs::exists(dir / "tovan.db.broken"));
        store->set("fresh", 1);
        ASSERT_TRUE(store->flush());
        reopen();
        EXPECT_EQ(store->get("fresh").toInt(), 1);
        EXPECT_EQ(reports.size(), 1u);
        ASSERT_TRUE(store->clear());
    }
}

// The store keeps the remembered account and its session value: neither the
// file nor its journal may be readable by anyone but the owner, also when an
// older file was made readable by others.
TEST_F(LocalStoreTest, TheFileAndItsJournalAreTheOwnersAlone) {
    auto othersMayRead = [](const std::filesystem::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) != 0 || (info.st_mode & 077) != 0;
    };
    const mode_t before = ::umask(022);
    store->set("user", Value::object({{"name", "demo"}, {"random", "r-8f3a"}}));
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(othersMayRead(file()));
    EXPECT_FALSE(othersMayRead(dir / "tovan.db-wal"));

    store.reset();
    ASSERT_EQ(::chmod(file().c_str(), 0644), 0);
    store = std::make_unique<LocalStore>("tovan");
    EXPECT_EQ(store->get("user")["name"].toString(), "demo");
    EXPECT_FALSE(othersMayRead(file()));
    ::umask(before);
}

TEST_F(LocalStoreTest, WithoutAUsableFolderTheStoreRunsFromMemory) {
    store.reset();
    // A plain file where the storage folder should be.
    ASSERT_TRUE(fs::writeAtomic(dir / "blocked", std::vector<uint8_t>{1}).ok());
    Folders::setStorage(dir / "blocked");
    store = std::make_unique<LocalStore>("tovan");
    EXPECT_FALSE(store->persistent());
    store->set("k", 5);
    EXPECT_EQ(store->get("k").toInt(), 5);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(reports.size(), 1u);

    // A name that would leave the storage folder is refused, nothing is made.
    Folders::setStorage(dir / "inner");
    LocalStore escaping("../outside");
    EXPECT_FALSE(escaping.persistent());
    EXPECT_FALSE(fs::exists(dir / "outside.db"));
}

}  // namespace
}  // namespace rt
