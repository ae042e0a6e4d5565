#include "runtime/store/StoreDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <system_error>

#include "runtime/io/Log.h"

namespace rt {
namespace {

// Failures that come from the surroundings (another instance holds a lock,
// no permission, disk full, an I/O error) say nothing about the file and keep
// it; every other failure on opening means its content is not a store of ours.
// A refused write is either; see writable(). "Out of memory" is counted as
// content: SQLite answers so to some malformed headers, and a real shortage
// at start-up is far rarer (the old file is kept as ".broken" either way).
bool meansNotAStore(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
}

// SQLite opens a file whose header asks for a newer writer read-only, so a
// refused write means a foreign file when we may write the file and folder.
bool writable(const std::filesystem::path& file) {
    return ::access(file.c_str(), W_OK) == 0 && ::access(file.parent_path().c_str(), W_OK) == 0;
}

void moveAside(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* companion : {"", "-wal", "-shm"}) {
        std::filesystem::path from = file.string() + companion;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, file.string() + ".broken" + companion, ec);
        if (ec) std::filesystem::remove(from, ec);
    }
}

// The store holds the remembered account and its session value, so the
// file is the owner's alone: made so before SQLite first opens it, and an
// older file readable by others is tightened. SQLite gives its journal and
// shared-memory files the database file's permissions.
void keepOwnerOnly(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        ::chmod(file.c_str(), info.st_mode & 0700);
    }
}

// What a failed statement means for the caller: damage in the file, a value
// too large for it, or (the rest) the disk, a lock or the system refusing.
ErrorKind kindOf(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return ErrorKind::Malformed;
        case SQLITE_TOOBIG:
            return ErrorKind::OverCap;
        default:
            return ErrorKind::Io;
    }
}

}  // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::open(const std::filesystem::path& file) {
    std::unique_ptr<StoreDatabase> db(new StoreDatabase(file));
    Connected connected = db->connect();
    bool damaged = false;
    if (connected == Connected::Ok) {
        if (db->intact()) return db;
        // Damage the open did not meet (an index out of step with its table,
        // a broken page) would fail reads and every flush later on.
        damaged = true;
        connected = Connected::NotAStore;
    }
    std::string why = damaged ? "failed its integrity check" : db->message();
    if (connected == Connected::Unusable) {
        db->disconnect();
        log("store", "cannot open " + file.string() + " (" + why + "); keeping values in memory only");
        return nullptr;
    }
    // Whatever rows the old file still yields go into the new one.
    const std::vector<std::pair<std::string, Bytes>> salvaged = db->scanRows();
    db->disconnect();
    moveAside(file);
    log("store", file.string() + " is damaged or not a store (" + why + "); moved aside to " + file.string() +
                     ".broken, " + std::to_string(salvaged.size()) + " values kept");
    std::vector<Write> rows;
    for (const auto& [key, bytes] : salvaged) rows.push_back({key, bytes});
    if (db->connect() == Connected::Ok && (rows.empty() || db->commit({}, rows).ok())) return db;
    log("store",
        "cannot create " + file.string() + " (" + db->message() + "); keeping values in memory only");
    db->disconnect();
    return nullptr;
}

bool StoreDatabase::intact() {
    sqlite3_stmt* check = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        ok = verdict && std::string_view(verdict) == "ok";
    }
    sqlite3_finalize(check);
    return ok;
}

std::vector<std::pair<std::string, StoreDatabase::Bytes>> StoreDatabase::scanRows() {
    std::vector<std::pair<std::string, Bytes>> rows;
    sqlite3_stmt* scan = nullptr;
    if (!db_) return rows;
    // A plain scan walks the table itself, not its key index, so it still
    // reads when only the index is damaged; it stops at the first bad page.
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM store", -1, &scan, nullptr) == SQLITE_OK) {
        while (sqlite3_step(scan) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(scan, 0));
            size_t keyLength = static_cast<size_t>(sqlite3_column_bytes(scan, 0));
            const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(scan, 1));
            size_t n = static_cast<size_t>(sqlite3_column_bytes(scan, 1));
            if (key) rows.emplace_back(std::string(key, keyLength), blob ? Bytes(blob, blob + n) : Bytes());
        }
    }
    sqlite3_finalize(scan);
    return rows;
}

StoreDatabase::~StoreDatabase() {
    disconnect();
}

StoreDatabase::Connected StoreDatabase::connect() {
    auto outcome = [this](int rc) {
        if ((rc & 0xFF) == SQLITE_READONLY)
            return writable(file_) ? Connected::NotAStore : Connected::Unusable;
        return meansNotAStore(rc) ? Connected::NotAStore : Connected::Unusable;
    };
    keepOwnerOnly(file_);
    int rc = sqlite3_open_v2(file_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return outcome(rc);
    // The file may be damaged or foreign: let nothing in its schema (views,
    // triggers) run functions, and refuse writes that could corrupt it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // A table of a thousand rows is tens of kilobytes: on 16 KiB pages it
    // spans a few pages rather than a chain of ten, so opening (which walks
    // every row page) reads a quarter as many. The size takes effect only
    // when the file is made; an existing store keeps its own.
    for (const char* setup :
         {"PRAGMA page_size=16384", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)"}) {
        rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return outcome(rc);
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&selectKeys_, "SELECT key FROM store ORDER BY key"},
        {&selectValue_, "SELECT value FROM store WHERE key = ?1"},
        {&upsert_, "INSERT OR REPLACE INTO store (key, value) VALUES (?1, ?2)"},
        {&erase_, "DELETE FROM store WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM store"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [slot, sql] : statements) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        // The table exists (made above), so an error here means a table
        // "store" of another shape: someone else's file.
        if (rc != SQLITE_OK) return outcome(rc);
    }
    // Walking the keys reads every row page once, so a file whose header is
    // fine but whose table is damaged is found now rather than mid-game.
    if (!keys().ok()) return outcome(sqlite3_errcode(db_));
    // Read-only after all, which SQLite decides once it has read the header:
    // every flush would fail.
    if (sqlite3_db_readonly(db_, "main") == 1) return outcome(SQLITE_READONLY);
    return Connected::Ok;
}

void StoreDatabase::disconnect() {
    for (sqlite3_stmt** s :
         {&selectKeys_, &selectValue_, &upsert_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::string StoreDatabase::message() const {
    return db_ ? sqlite3_errmsg(db_) : "out of memory";
}

bool StoreDatabase::run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

ErrorKind StoreDatabase::errorKind() const {
    return db_ ? kindOf(sqlite3_errcode(db_)) : ErrorKind::Io;
}

Result<bool> StoreDatabase::failure(const char* what) {
    return Result<bool>::failure(errorKind(), std::string(what) + ": " + message());
}

Result<std::vector<std::string>> StoreDatabase::keys() {
    std::vector<std::string> out;
    int rc;
    while ((rc = sqlite3_step(selectKeys_)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectKeys_, 0));
        out.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(selectKeys_, 0)));
    }
    sqlite3_reset(selectKeys_);
    if (rc != SQLITE_DONE)
        return Result<std::vector<std::string>>::failure(errorKind(), "keys: " + message());
    return Result<std::vector<std::string>>::success(std::move(out));
}

Result<std::optional<StoreDatabase::Bytes>> StoreDatabase::read(std::string_view key) {
    using Out = Result<std::optional<Bytes>>;
    sqlite3_bind_text(selectValue_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(selectValue_);
    Out out = Out::success(std::nullopt);
    if (rc == SQLITE_ROW) {
        const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(selectValue_, 0));
        size_t n = static_cast<size_t>(sqlite3_column_bytes(selectValue_, 0));
        out = Out::success(blob ? Bytes(blob, blob + n) : Bytes());
    } else if (rc != SQLITE_DONE) {
        out = Out::failure(errorKind(), "read: " + message());
    }
    sqlite3_reset(selectValue_);
    sqlite3_clear_bindings(selectValue_);
    return out;
}

Result<bool> StoreDatabase::commit(const std::vector<std::string>& removals, std::span<const Write> writes) {
    if (!run(begin_)) return failure("begin");
    bool ok = true;
    for (const std::string& key : removals) {
        sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!(ok = run(erase_))) break;
    }
    for (size_t i = 0; ok && i < writes.size(); ++i) {
        const auto& [key, bytes] = writes[i];
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // A null pointer would bind SQL NULL, which the table refuses.
        if (bytes.empty()) {
            sqlite3_bind_zeroblob(upsert_, 2, 0);
        } else {
            sqlite3_bind_blob64(upsert_, 2, bytes.data(), bytes.size(), SQLITE_STATIC);
        }
        ok = run(upsert_);
    }
    if (ok && run(commit_)) return Result<bool>::success(true);
    Result<bool> out = failure("write");
    run(rollback_);
    return out;
}

Result<bool> StoreDatabase::clear() {
    if (!run(eraseAll_)) return failure("clear");
    return Result<bool>::success(true);
}

}  // namespace rt
