#include "runtime/store/LocalStore.h"

#include <utility>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/store/StoreDatabase.h"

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

Value LocalStore::get(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return Value();
    if (!it->second.loaded) {
        load(it);
        it = entries_.find(key);
        if (it == entries_.end()) return Value();
    }
    return it->second.value;
}

void LocalStore::load(Entries::iterator it) {
    Entry& entry = it->second;
    Result<std::vector<uint8_t>> bytes =
        db_ ? db_->read(it->first) : Result<std::vector<uint8_t>>::failure("no file");
    Result<Value> value = bytes ? Amf3Reader(bytes.value()).read() : Result<Value>::failure(bytes.error());
    if (!value) {
        // Reported once: the key is dropped now and its row at the next flush,
        // so neither this run nor the next one meets it again.
        log("store",
            "value of \"" + it->first + "\" cannot be read (" + value.error() + "); treated as absent");
        if (entry.inFile) removed_.insert(it->first);
        entries_.erase(it);
        return;
    }
    entry.value = std::move(value).value();
    entry.written = std::move(bytes).value();
    entry.loaded = true;
}

void LocalStore::set(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    it->second.loaded = true;
}

void LocalStore::remove(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    if (it->second.inFile) removed_.insert(it->first);
    entries_.erase(it);
}

std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) out.push_back(key);
    return out;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> LocalStore::changedValues() {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (auto& [key, entry] : entries_) {
        if (!entry.loaded) continue;
        std::vector<uint8_t> bytes;
        if (!Amf3Writer(bytes).write(entry.value) && !entry.lossyReported) {
            entry.lossyReported = true;
            log("store", "value of \"" + key + "\" holds parts AMF3 cannot keep; they are stored as null");
        }
        if (entry.inFile && bytes == entry.written) continue;
        out.emplace_back(key, std::move(bytes));
    }
    return out;
}

bool LocalStore::flush() {
    if (!db_) return false;
    auto writes = changedValues();
    if (writes.empty() && removed_.empty()) return true;
    std::vector<std::string> removals(removed_.begin(), removed_.end());
    auto done = db_->commit(removals, writes);
    if (!done) {
        // A full disk fails every flush; say so when it starts, not each time.
        if (!flushFailing_) log("store", "flush failed (" + done.error() + "); values kept in memory");
        flushFailing_ = true;
        return false;
    }
    flushFailing_ = false;
    removed_.clear();
    for (auto& [key, bytes] : writes) {
        Entry& entry = entries_.find(key)->second;
        entry.inFile = true;
        entry.written = std::move(bytes);
    }
    return true;
}

bool LocalStore::clear() {
    std::set<std::string, std::less<>> rows = std::move(removed_);
    for (const auto& [key, entry] : entries_) {
        if (entry.inFile) rows.insert(key);
    }
    entries_.clear();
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
