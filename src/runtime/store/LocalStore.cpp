#include "runtime/store/LocalStore.h"

#include <algorithm>
#include <utility>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/store/StoreDatabase.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

LocalStore::LocalStore(std::string_view name) {
    auto file = fs::within(Folders::storage(), std::string(name) + ".db");
    if (!file) {
        log("store", "store name refused; keeping values in memory only");
        return;
    }
    location_ = file.value();
    if (!fs::makeFolders(location_.parent_path())) {
        log("store", "cannot create " + location_.parent_path().string() + "; keeping values in memory only");
        return;
    }
    db_ = StoreDatabase::open(location_);
    if (!db_) return;
    auto keys = db_->keys();
    if (!keys) {
        log("store", keys.error() + "; keeping values in memory only");
        db_.reset();
        return;
    }
    for (std::string& key : keys.value()) entries_[std::move(key)].inFile = true;
}

LocalStore::~LocalStore() = default;

size_t LocalStore::loadedCount() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.loaded; }));
}

namespace {

// The encode buffer a store keeps between flushes: a cached table is tens of
// kilobytes.
constexpr size_t KEPT_SCRATCH = 1u << 20;

}  // namespace

Value LocalStore::get(std::string_view key) {
    auto value = read(key);
    return value ? std::move(value).value() : Value();
}

Result<Value> LocalStore::read(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return Result<Value>::success(Value());
    if (!it->second.loaded) {
        if (auto loaded = load(it); !loaded) {
            return Result<Value>::failure(loaded.kind(),
                                          "value of \"" + std::string(key) + "\" cannot be read");
        }
        it = entries_.find(key);
        if (it == entries_.end()) return Result<Value>::success(Value());
    }
    // The caller may change what it gets in place, so flushes look at it
    // again until it is only the store's once more.
    markChanging(it);
    return Result<Value>::success(it->second.value);
}

bool LocalStore::has(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

Result<bool> LocalStore::load(Entries::iterator it) {
    Entry& entry = it->second;
    auto row = db_ ? db_->read(it->first)
                   : Result<std::optional<std::vector<uint8_t>>>::failure(ErrorKind::Io, "no file");
    if (!row) {
        // The file may give the value again once the disk recovers, so the row
        // is kept: the entry stays unread and nothing flushes over it.
        if (!entry.readFailureReported) {
            log("store",
                "value of \"" + it->first + "\" cannot be read (" + row.error() + "); left in the file");
        }
        entry.readFailureReported = true;
        return Result<bool>::failure(row);
    }
    if (!row.value()) {
        erase(it);
        return Result<bool>::success(true);
    }
    std::vector<uint8_t>& bytes = *row.value();
    Result<Value> value = Amf3Reader(bytes).read();
    if (!value) {
        // Reported once: the key is dropped now and its row at the next flush,
        // so neither this run nor the next one meets it again.
        log("store",
            "value of \"" + it->first + "\" cannot be decoded (" + value.error() + "); treated as absent");
        if (entry.inFile) removed_.insert(it->first);
        erase(it);
        return Result<bool>::success(true);
    }
    entry.value = std::move(value).value();
    entry.written = RowDigest::of(bytes);
    entry.loaded = true;
    return Result<bool>::success(true);
}

void LocalStore::set(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    it->second.loaded = true;
    markChanging(it);
}

void LocalStore::markChanging(Entries::iterator it) {
    if (!it->second.mayChange) due_.push_back(it);
    it->second.mayChange = true;
    it->second.onlyStoreHolds = false;
}

void LocalStore::erase(Entries::iterator it) {
    if (it->second.mayChange) std::erase(due_, it);
    entries_.erase(it);
}

void LocalStore::remove(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    if (it->second.inFile) removed_.insert(it->first);
    erase(it);
}

std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) out.push_back(key);
    return out;
}

void LocalStore::changedValues() {
    pending_.clear();
    // In key order, as the file's rows are.
    std::sort(due_.begin(), due_.end(),
              [](Entries::iterator a, Entries::iterator b) { return a->first < b->first; });
    // Each value is encoded after the one before, over the buffer's bytes
    // of the last flush, and handed to the file from there.
    size_t offset = 0;
    for (const Entries::iterator it : due_) {
        Entry& entry = it->second;
        if (!entry.loaded) continue;
        Amf3Writer writer(scratch_, strings_);
        if (!writer.writeOver(offset, entry.value) && !entry.lossyReported) {
            entry.lossyReported = true;
            log("store",
                "value of \"" + it->first + "\" holds parts AMF3 cannot keep; they are stored as null");
        }
        // The walk that encoded it also saw whether anybody else holds a
        // part of it; the flush settles the value on that once it is done.
        entry.onlyStoreHolds = writer.unshared();
        const size_t size = writer.end() - offset;
        const RowDigest digest = RowDigest::of({scratch_.data() + offset, size});
        if (entry.inFile && entry.written == digest) continue;
        pending_.push_back({it, offset, size, digest});
        offset = writer.end();
    }
}

bool LocalStore::flush() {
    if (!db_) return false;
    changedValues();
    bool done = true;
    if (pending_.empty() && removed_.empty()) {
        settle();
    } else {
        done = commitPending();
    }
    pending_.clear();
    // A rare large value does not keep its size here for the life of the store.
    if (scratch_.size() > KEPT_SCRATCH) scratch_ = {};
    return done;
}

bool LocalStore::commitPending() {
    std::vector<std::string> removals(removed_.begin(), removed_.end());
    std::vector<StoreDatabase::Write> writes;
    writes.reserve(pending_.size());
    for (const Pending& p : pending_)
        writes.push_back({p.entry->first, {scratch_.data() + p.offset, p.size}});
    auto done = db_->commit(removals, writes);
    if (!done) {
        // A full disk fails every flush; say so when it starts, not each time.
        if (!flushFailing_) log("store", "flush failed (" + done.error() + "); values kept in memory");
        flushFailing_ = true;
        return false;
    }
    flushFailing_ = false;
    removed_.clear();
    for (const Pending& p : pending_) {
        p.entry->second.inFile = true;
        p.entry->second.written = p.digest;
    }
    settle();
    return true;
}

void LocalStore::settle() {
    std::erase_if(due_, [](Entries::iterator it) {
        Entry& entry = it->second;
        if (entry.onlyStoreHolds) entry.mayChange = false;
        return !entry.mayChange;
    });
}

bool LocalStore::clear() {
    std::set<std::string, std::less<>> rows = std::move(removed_);
    for (const auto& [key, entry] : entries_) {
        if (entry.inFile) rows.insert(key);
    }
    entries_.clear();
    due_.clear();
    removed_.clear();
    if (!db_) return false;
    auto done = db_->clear();
    if (!done) {
        // The rows stay due for deletion, so a later flush still empties the file.
        removed_ = std::move(rows);
        log("store", done.error());
        return false;
    }
    return true;
}

}  // namespace rt
