/*
 * Turns request values into JSON bytes and reply payloads into values that go out as hub events.
 * Encoding runs through one static pair of buffers, so a result has to be used before the next
 * encode. Decoding keeps no state: dispatchReply picks the table or the JSON decoder by type, and
 * only a value that decoded reaches the event manager.
 */
#include "game/server/PackUtil.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/EventManager.h"
#include "runtime/codec/Json.h"
#include "runtime/codec/JsonWriter.h"

namespace {

constexpr size_t VERSION_LEN = 16;

struct Buffers {
    std::string text;
    rt::ByteArray bytes;
};

Buffers& buffers() {
    static Buffers b;
    return b;
}

// Gives the record storage of its own, since the link refills the payload's buffer with the next
// frame while a listener may still hold the record.
std::shared_ptr<rt::ByteArray> copyOf(std::span<const uint8_t> bytes) {
    return std::make_shared<rt::ByteArray>(bytes);
}

// A table's bytes are parsed where they lie when they are JSON. The copy is
// made with room for the padding, so padding it neither moves nor copies a
// table again.
std::shared_ptr<rt::ByteArray> paddedCopyOf(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> room;
    room.reserve(bytes.size() + rt::ByteArray::PADDING);
    room.assign(bytes.begin(), bytes.end());
    auto copy = std::make_shared<rt::ByteArray>(std::move(room));
    copy->pad();
    return copy;
}

}  // namespace

rt::ByteArray& PackUtil::dataToJsonByte(const rt::Value& data) {
    Buffers& b = buffers();
    b.text.clear();
    rt::JsonWriter(b.text).write(data);
    // Resizing within the capacity and copying in place keeps the buffer's
    // storage from one request to the next.
    std::vector<uint8_t>& bytes = b.bytes.vector();
    bytes.resize(b.text.size());
    std::copy(b.text.begin(), b.text.end(), bytes.begin());
    b.bytes.setPosition(bytes.size());
    b.bytes.clearFailure();
    return b.bytes;
}

rt::Result<rt::Value> PackUtil::byteToTableObj(rt::ByteArray& payload) {
    using R = rt::Result<rt::Value>;
    if (payload.bytesAvailable() < 1)
        return R::failure(rt::ErrorKind::Truncated, "table reply without its first byte");
    const bool effect = payload.readU8() != 0;
    rt::Value record = rt::Value::object({{"effect", effect}});
    // The record then holds effect alone, so a listener has to test effect before it reads version
    // or byte.
    if (effect) return R::success(record);

    std::span<const uint8_t> rest = payload.remaining();
    // With an effect of 0, a payload of 22 bytes leaves 21 here: 16 become version and 5 become
    // byte. Exactly 16 is accepted and gives an empty byte.
    if (rest.size() < VERSION_LEN)
        return R::failure(rt::ErrorKind::Truncated, "table reply shorter than its version");
    record.set("version", rt::Value(copyOf(rest.first(VERSION_LEN))));
    record.set("byte", rt::Value(paddedCopyOf(rest.subspan(VERSION_LEN))));
    payload.setPosition(payload.length());
    return R::success(record);
}

rt::Result<rt::Value> PackUtil::byteToJson(const rt::ByteArray& payload) {
    return rt::Json::parse(payload);
}

bool PackUtil::dispatchReply(std::string_view recvEvent, int type, rt::ByteArray& payload,
                             std::initializer_list<int> tableTypes) {
    const bool table = std::find(tableTypes.begin(), tableTypes.end(), type) != tableTypes.end();
    rt::Result<rt::Value> decoded = table ? byteToTableObj(payload) : byteToJson(payload);
    if (!decoded) return false;
    std::string event(recvEvent);
    event += std::to_string(type);
    EventManager::dispatchEvent(event, decoded.value());
    return true;
}
