#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Object.h"
#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace rt {
class ByteArray;
}

// One versioned fetch of a static table, with its cached copy in the local
// store.
//
// The store holds, under the table's key (public: the same for every server
// and role), {version: the server's 16 opaque bytes, data: the table
// compressed with raw DEFLATE}. A fetch sends the stored version, or the text
// "1" when the entry has no version buffer, or nothing when no entry is
// stored. The server answers with the table reply form: a non-zero first byte
// confirms the stored copy, which is then inflated and decoded; 0 brings a
// new version and the table (JSON text, or for AMF tables AMF3 already
// compressed), which is stored and decoded. Either way onComplete gets the
// decoded table once: the parsed JSON (as a rule an array of positional
// rows), the AMF3 value, or an empty record for a stored entry without data.
//
//     ServerTableLoader::load("consumer_credit_table", &ConsumerCreditTable::onTable,
//                             &ConsumerCreditPack::getTable, "pack_consumer_credit_recv1", false);
//
// Damaged data, stored or received (it does not inflate or decode, or the
// server confirms a copy that is not stored), deletes the stored entry and
// fetches the table once more without a version; if that fails too the table
// gets an empty record, so a table that counts itself in still does. A fetch
// never times out.
//
// Loaders are owned by the list of pending fetches from load() until their
// reply is handled; dropPending() ends them all without calling back, for a
// new round of table loading that must not count the old one.
class ServerTableLoader : public rt::Object {
    struct Key {};

public:
    using OnComplete = std::function<void(const rt::Value& table)>;
    // The codec's table request: sends the version given, or no payload for
    // null, at once.
    using RequestFunction = std::function<void(const rt::ByteArray* version)>;

    static void load(std::string_view sharedObjKey, OnComplete onComplete, RequestFunction requestFunction,
                     std::string_view eventType, bool isObj);
    static void dropPending();
    static size_t pendingCount();

    ServerTableLoader(Key, std::string_view sharedObjKey, OnComplete onComplete,
                      RequestFunction requestFunction, std::string_view eventType, bool isObj);

    const std::string sharedObjKey;
    const std::string eventType;
    const bool isObj;

private:
    void start();
    void onReply(const rt::Value& record);
    rt::Result<rt::Value> fromStore() const;
    rt::Result<rt::Value> fromReply(const rt::Value& record) const;
    rt::Result<rt::Value> decodeCompressed(std::span<const uint8_t> bytes) const;
    rt::Result<rt::Value> decodePlain(const rt::ByteArray& bytes) const;
    void damaged(const std::string& why);
    void finish(const rt::Value& table);

    OnComplete onComplete_;
    RequestFunction requestFunction_;
    // The stored, still compressed data, copied at the start, because the
    // store's object may change before the reply comes.
    std::vector<uint8_t> rawData_;
    bool hasStored_ = false;
    bool refetched_ = false;
};
