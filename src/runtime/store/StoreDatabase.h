#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/value/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

// The SQLite file behind a LocalStore: one table of key -> value bytes, in WAL
// mode with synchronous=FULL, so a commit that returned is in the write-ahead
// log on disk and survives both a killed process and a power loss (NORMAL
// would survive only the first). Every statement is prepared once with bound
// parameters; no SQL is ever built from a key.
//
// A file that is not such a database (garbage, a foreign schema, a corrupt
// header) is renamed to "<file>.broken" together with its -wal and -shm
// companions, and a fresh database is made in its place. A store that opens
// but fails its integrity check is rebuilt the same way from the rows its
// table still yields. Failures that say nothing about the file's content
// (locked, read-only, disk full) leave it alone and open() fails; the caller
// then runs from memory.
class StoreDatabase {
public:
    using Bytes = std::vector<uint8_t>;
    // A row to write, whose key and bytes stay the caller's until commit
    // returns: a flush hands its encode buffer over as it is.
    struct Write {
        std::string_view key;
        std::span<const uint8_t> bytes;
    };

    static std::unique_ptr<StoreDatabase> open(const std::filesystem::path& file);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    const std::filesystem::path& file() const { return file_; }

    Result<std::vector<std::string>> keys();
    // The bytes held under key, nullopt when there is no such row; a failure
    // only when the file could not be read.
    Result<std::optional<Bytes>> read(std::string_view key);
    // Deletes and writes in one transaction: all of it, or none of it.
    Result<bool> commit(const std::vector<std::string>& removals, std::span<const Write> writes);
    Result<bool> clear();

private:
    explicit StoreDatabase(std::filesystem::path file) : file_(std::move(file)) {}
    enum class Connected { Ok, NotAStore, Unusable };
    Connected connect();
    void disconnect();
    bool intact();
    std::vector<std::pair<std::string, Bytes>> scanRows();
    std::string message() const;
    // The kind of the last failure on the connection.
    ErrorKind errorKind() const;
    bool run(sqlite3_stmt* statement);
    Result<bool> failure(const char* what);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectKeys_ = nullptr;
    sqlite3_stmt* selectValue_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace rt
