#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/Amf3StringTable.h"
#include "runtime/store/RowDigest.h"
#include "runtime/value/Result.h"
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
// A flush writes, in one transaction, the removals and the values whose bytes
// differ from what the file holds. It encodes only values that may have
// changed: those set since the last flush, and those some caller can still
// reach (handed out by get() or passed to set() and kept). A value whose
// containers the store alone holds cannot change behind its back, so once a
// flush finds it so, it costs nothing until get() or set() hands it out
// again. A flush that returned true is on disk (see StoreDatabase); nothing is
// written before a flush, so unflushed changes are lost with the process, and
// destroying the store does not flush.
//
// Values are decoded on first get. A stored value that no longer decodes is
// reported once, treated as absent and deleted by the next flush. A value the
// file fails to give (an I/O error) is reported as a failed read and left in
// the file untouched: a flush writes over it only when it was set again, so a
// disk that recovers still holds it. A file that cannot be opened leaves the
// store working from memory: every get and set works, flush() returns false,
// and persistent() says so.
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
    // As get(), but a value the file failed to give is a failure rather than
    // undefined; a later read tries the file again.
    Result<Value> read(std::string_view key);
    // Whether key is present, also when its value has not been read yet.
    bool has(std::string_view key) const;
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    // Every key present, in byte order.
    std::vector<std::string> keys() const;
    // The keys the store knows, and of those the values it holds decoded.
    size_t entryCount() const { return entries_.size(); }
    size_t loadedCount() const;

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
        bool readFailureReported = false;
        // Set when the value is handed out or set; cleared by a flush that
        // finds the store the only holder of its containers.
        bool mayChange = false;
        // What the last encode of the value found: no container in it is
        // held by anyone but the store.
        bool onlyStoreHolds = false;
        std::optional<RowDigest> written;  // what the row holds, once known
    };
    using Entries = std::map<std::string, Entry, std::less<>>;
    // A value a flush is to write: its bytes lie in scratch_ from offset.
    struct Pending {
        Entries::iterator entry;
        size_t offset;
        size_t size;
        RowDigest digest;
    };

    // A failure (with the file's kind of it) when the file failed to give the
    // value; an entry whose value does not decode, or whose row is gone, is
    // erased.
    Result<bool> load(Entries::iterator it);
    // The writes a flush must make into pending_: values that may have
    // changed, re-encoded one after another into scratch_, whose bytes
    // differ from the row's.
    void changedValues();
    // Writes pending_ and the removals in one transaction; false, with
    // everything kept for a later flush, when that failed.
    bool commitPending();
    // After a flush wrote or checked them: values only the store can reach
    // no longer need encoding.
    void settle();
    // The value is handed out or set: flushes encode it until it settles.
    void markChanging(Entries::iterator it);
    // Forgets the entry (not its row).
    void erase(Entries::iterator it);

    std::filesystem::path location_;
    std::unique_ptr<StoreDatabase> db_;
    Entries entries_;
    // The entries that may have changed, those whose mayChange is set, so
    // a flush beside hundreds of settled tables looks at none of them.
    std::vector<Entries::iterator> due_;
    std::set<std::string, std::less<>> removed_;  // rows to delete at the next flush
    bool flushFailing_ = false;
    // Kept for every flush, so their memory is not made anew for each value.
    Amf3StringTable strings_;
    std::vector<uint8_t> scratch_;
    std::vector<Pending> pending_;
};

}  // namespace rt
