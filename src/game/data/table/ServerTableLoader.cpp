#include "game/data/table/ServerTableLoader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/Debug.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackUtil.h"
#include "runtime/codec/Amf3.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Deflate.h"

namespace {

std::vector<std::shared_ptr<ServerTableLoader>>& pending() {
    static std::vector<std::shared_ptr<ServerTableLoader>> loaders;
    return loaders;
}

// Takes the buffer over instead of copying it.
rt::Value bytesValue(std::vector<uint8_t> bytes) {
    return rt::Value(std::make_shared<rt::ByteArray>(std::move(bytes)));
}

}  // namespace

void ServerTableLoader::load(std::string_view sharedObjKey, OnComplete onComplete,
                             RequestFunction requestFunction, std::string_view eventType, bool isObj) {
    auto loader = std::make_shared<ServerTableLoader>(Key{}, sharedObjKey, std::move(onComplete),
                                                      std::move(requestFunction), eventType, isObj);
    pending().push_back(loader);
    loader->start();
}

void ServerTableLoader::dropPending() {
    std::vector<std::shared_ptr<ServerTableLoader>> dropped;
    dropped.swap(pending());
    for (const auto& loader : dropped) {
        EventManager::removeEventListener(loader->eventType,
                                          rt::listener(loader.get(), &ServerTableLoader::onReply));
    }
}

size_t ServerTableLoader::pendingCount() {
    return pending().size();
}

ServerTableLoader::ServerTableLoader(Key, std::string_view sharedObjKey, OnComplete onComplete,
                                     RequestFunction requestFunction, std::string_view eventType, bool isObj)
    : sharedObjKey(sharedObjKey),
      eventType(eventType),
      isObj(isObj),
      onComplete_(std::move(onComplete)),
      requestFunction_(std::move(requestFunction)) {}

void ServerTableLoader::start() {
    rt::Value entry = DataManager::readSharedObj(sharedObjKey, true);
    const rt::ByteArray* version = nullptr;
    if (!entry.isNull()) {
        hasStored_ = true;
        if (const rt::ByteArray* data = entry["data"].asBytes())
            rawData_.assign(data->view().begin(), data->view().end());
        if (rawData_.empty()) Debug::trace("data", entry["data"]);
        version = entry["version"].asBytes();
        // An entry without a version buffer still asks as a stored copy.
        if (!version) version = &PackUtil::dataToJsonByte(1);
    }
    // Registered before the request, since a reply may in principle be
    // handled before the request function returns.
    EventManager::addEventListener(eventType, rt::listener(this, &ServerTableLoader::onReply));
    requestFunction_(version);
}

void ServerTableLoader::onReply(const rt::Value& record) {
    EventManager::removeEventListener(eventType, rt::listener(this, &ServerTableLoader::onReply));
    rt::Result<rt::Value> table = record["effect"].toBool() ? fromStore() : fromReply(record);
    if (!table) {
        damaged(table.error());
        return;
    }
    finish(table.value());
}

rt::Result<rt::Value> ServerTableLoader::fromStore() const {
    if (!hasStored_) return rt::Result<rt::Value>::failure("the server confirmed a copy that is not stored");
    if (rawData_.empty()) return rt::Result<rt::Value>::success(rt::Value::object());
    return decodeCompressed(rawData_);
}

// Decoded before it is stored, so that a damaged reply never replaces a copy.
rt::Result<rt::Value> ServerTableLoader::fromReply(const rt::Value& record) const {
    const rt::Value& version = record["version"];
    const rt::Value& byte = record["byte"];
    const rt::ByteArray* bytes = byte.asBytes();
    if (!version.asBytes() || !bytes) return rt::Result<rt::Value>::failure("reply without version or table");
    rt::Result<rt::Value> table = isObj ? decodeCompressed(bytes->view()) : decodePlain(*bytes);
    if (!table) return table;
    // An AMF table arrives compressed and is kept as it came: the store
    // shares the reply's buffers, which nothing writes to once the reply is
    // decoded. A JSON table is compressed by the fastest compressor: a login
    // compresses every table it fetches, while a few percent of the store's
    // size hardly matter.
    rt::Value data = isObj ? byte : bytesValue(rt::Deflate::deflateFast(bytes->view()));
    // The replies of one read share one commit. A crash before it leaves the
    // older copy (or none) in the file, which the next login fetches afresh.
    DataManager::writeSharedObjSoon(sharedObjKey, rt::Value::object({{"version", version}, {"data", data}}),
                                    true);
    return table;
}

rt::Result<rt::Value> ServerTableLoader::decodeCompressed(std::span<const uint8_t> bytes) const {
    rt::Result<std::vector<uint8_t>> inflated = rt::Deflate::inflate(bytes);
    if (!inflated)
        return rt::Result<rt::Value>::failure(inflated.kind(), "does not inflate: " + inflated.error());
    rt::ByteArray plain(std::move(inflated).value());
    plain.pad();
    return decodePlain(plain);
}

rt::Result<rt::Value> ServerTableLoader::decodePlain(const rt::ByteArray& bytes) const {
    if (!isObj) return rt::Json::parse(bytes);
    rt::ByteArray amf(bytes.view());
    return rt::Amf3::read(amf);
}

void ServerTableLoader::damaged(const std::string& why) {
    if (hasStored_) DataManager::writeSharedObj(sharedObjKey, rt::Value::null(), true);
    hasStored_ = false;
    rawData_.clear();
    if (refetched_) {
        rt::log("table", sharedObjKey + " " + why + "; going on with an empty table");
        finish(rt::Value::object());
        return;
    }
    rt::log("table", sharedObjKey + " " + why + "; fetching it afresh");
    refetched_ = true;
    EventManager::addEventListener(eventType, rt::listener(this, &ServerTableLoader::onReply));
    requestFunction_(nullptr);
}

// Runs inside the reply's dispatch, which keeps this loader alive after it
// leaves the pending list.
void ServerTableLoader::finish(const rt::Value& table) {
    rawData_ = {};
    OnComplete onComplete = std::move(onComplete_);
    auto& list = pending();
    list.erase(
        std::remove_if(list.begin(), list.end(), [this](const auto& loader) { return loader.get() == this; }),
        list.end());
    if (onComplete) onComplete(table);
}
