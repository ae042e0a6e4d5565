#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Value.h"

namespace rt {

class StoreDatabase;

// The runtime's local key-value store: values of any kind AMF3 can hold,
// kept in memory as Values and written to "<name>.db" in the storage folder
// by flush().
//
//     rt::LocalStore store("tovan");
//     rt::Value saved = store.get("account");   // undefined when absent
//     saved.set("server", 12);                   // the live cached object
//     store.flush();                             // writes the change
//
// get() hands out the cached object itself, so a caller may change it in
// place and rely on the next flush to write it, as the runtime's store does.
// flush() therefore re-encodes every value read or set in this run and writes,
// in one transaction, those whose bytes differ from what the file holds, plus
// the removals. A flush that returned true is on disk (see StoreDatabase);
// nothing is written before a flush, so unflushed changes are lost with the
// process, and destroying the store does not flush.
//
// Values are decoded on first get. A stored value that no longer decodes is
// reported once, treated as absent and deleted by the next flush. A file that
// cannot be opened leaves the store working from memory: every get and set
// works, flush() returns false, and persistent() says so.
class LocalStore {
public:
    // Opens or creates the store called name in Folders::storage().
    explicit LocalStore(std::string_view name);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& location() const { return location_; }

    // The value under key, undefined when there is none.
    Value get(std::string_view key);
    bool has(std::string_view key) const;
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    // Every key present, in byte order.
    std::vector<std::string> keys() const;

    // Writes what changed since the last flush; false (and everything kept
    // for a later flush) when the write failed or there is no file.
    bool flush();
    // Removes every key, from memory and from the file at once.
    bool clear();

private:
    struct Entry {
        Value value;
        bool loaded = false;  // value holds the decoded or set value
        bool inFile = false;  // the file has a row for this key
        bool lossyReported = false;
        std::vector<uint8_t> written;  // the row's bytes, once known
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    void load(Entries::iterator it);
    // The writes a flush must make: re-encoded values whose bytes changed.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> changedValues();

    std::filesystem::path location_;
    std::unique_ptr<StoreDatabase> db_;
    Entries entries_;
    std::set<std::string, std::less<>> removed_;  // rows to delete at the next flush
    bool flushFailing_ = false;
};

}  // namespace rt
