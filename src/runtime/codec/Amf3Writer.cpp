#include "runtime/codec/Amf3Writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "runtime/codec/Amf3Markers.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

namespace {

bool isInt29(double d) {
    if (!(d >= amf3::INT_MIN_29 && d <= amf3::INT_MAX_29)) return false;
    const int32_t whole = static_cast<int32_t>(d);
    return static_cast<double>(whole) == d && (whole != 0 || !std::signbit(d));
}

// At most four bytes.
uint8_t* putU29(uint8_t* p, uint32_t v) {
    v &= 0x1FFFFFFF;
    if (v < 0x80) {
        *p++ = static_cast<uint8_t>(v);
    } else if (v < 0x4000) {
        *p++ = static_cast<uint8_t>(v >> 7 | 0x80);
        *p++ = static_cast<uint8_t>(v & 0x7F);
    } else if (v < 0x200000) {
        *p++ = static_cast<uint8_t>(v >> 14 | 0x80);
        *p++ = static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80);
        *p++ = static_cast<uint8_t>(v & 0x7F);
    } else {
        *p++ = static_cast<uint8_t>(v >> 22 | 0x80);
        *p++ = static_cast<uint8_t>((v >> 15 & 0x7F) | 0x80);
        *p++ = static_cast<uint8_t>((v >> 8 & 0x7F) | 0x80);
        *p++ = static_cast<uint8_t>(v & 0xFF);
    }
    return p;
}

}  // namespace

bool Amf3Writer::write(const Value& value) {
    used_ = out_.size();
    writeValue(value, 0);
    out_.resize(used_);
    return complete_;
}

void Amf3Writer::grow(size_t n) {
    out_.resize(std::max(out_.size() * 2, std::max(used_ + n, size_t(256))));
}

void Amf3Writer::writeU29(uint32_t v) {
    uint8_t* start = room(4);
    used_ += static_cast<size_t>(putU29(start, v) - start);
}

void Amf3Writer::writeNumber(double d) {
    uint8_t* start = room(9);
    uint8_t* p = start;
    if (isInt29(d)) {
        *p++ = amf3::INTEGER;
        p = putU29(p, static_cast<uint32_t>(static_cast<int32_t>(d)));
    } else {
        *p++ = amf3::DOUBLE;
        const uint64_t bigEndian = __builtin_bswap64(std::bit_cast<uint64_t>(d));
        std::memcpy(p, &bigEndian, sizeof bigEndian);
        p += sizeof bigEndian;
    }
    used_ += static_cast<size_t>(p - start);
}

void Amf3Writer::putBytes(const uint8_t* data, size_t size) {
    if (size == 0) return;
    std::memcpy(room(size), data, size);
    used_ += size;
}

// Callers have checked the length against amf3::MAX_COUNT.
void Amf3Writer::writeString(std::string_view text) {
    // The empty string is never entered into the table.
    if (text.empty()) {
        put(0x01);
        return;
    }
    if (const uint32_t earlier = strings_.findOrAdd(text); earlier != Amf3StringTable::ABSENT) {
        writeU29(earlier << 1);
        return;
    }
    writeU29(static_cast<uint32_t>(text.size()) << 1 | 1);
    putBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool Amf3Writer::writeReference(const void* container, bool shared) {
    // A container that one value alone holds is met once in the walk, so it
    // only takes its number; the table is for the shared ones, which are few
    // even in a store of large tables.
    // The first container is the value handed in, which may be the very one
    // inside the graph that closes a cycle back to it: it is always entered.
    const uint32_t number = objectCount_;
    if (number == 0) root_ = container;
    if (!shared && container != root_) {
        ++objectCount_;
        return false;
    }
    auto [it, added] = objects_.try_emplace(container, number);
    if (added) {
        ++objectCount_;
        return false;
    }
    writeU29(it->second << 1);
    return true;
}

// A container whose members would lie deeper than the reader accepts is
// replaced by null, so that everything written can be read back.
bool Amf3Writer::tooDeep(size_t members, int depth) {
    if (members == 0 || depth < Amf3Reader::MAX_DEPTH) return false;
    complete_ = false;
    unshared_ = false;
    put(amf3::NULL_VALUE);
    return true;
}

bool Amf3Writer::mayMeetAgain(const Value& value) {
    const bool shared = value.useCount() > 1;
    if (shared) unshared_ = false;
    return shared;
}

void Amf3Writer::writeValue(const Value& value, int depth) {
    switch (value.type()) {
        case Value::Type::Undefined:
            put(amf3::UNDEFINED);
            return;
        case Value::Type::Null:
            put(amf3::NULL_VALUE);
            return;
        case Value::Type::Boolean:
            put(value.toBool() ? amf3::TRUE_VALUE : amf3::FALSE_VALUE);
            return;
        case Value::Type::Number:
            writeNumber(value.toNumber());
            return;
        case Value::Type::String:
            if (value.stringView().size() > amf3::MAX_COUNT) break;
            put(amf3::STRING);
            writeString(value.stringView());
            return;
        case Value::Type::Array:
            writeArray(*value.asArray(), depth, mayMeetAgain(value));
            return;
        case Value::Type::Object:
            writeObject(*value.asObject(), depth, mayMeetAgain(value));
            return;
        case Value::Type::Bytes:
            if (value.asBytes()->length() > amf3::MAX_COUNT) break;
            writeBytes(*value.asBytes(), mayMeetAgain(value));
            return;
        case Value::Type::Native:
            break;
    }
    // What is not written is not looked into either.
    complete_ = false;
    unshared_ = false;
    put(amf3::NULL_VALUE);
}

void Amf3Writer::writeArray(const ValueArray& array, int depth, bool shared) {
    // Only past the depth bound does it matter whether this is a reference.
    if (depth >= Amf3Reader::MAX_DEPTH && !objects_.contains(&array) && tooDeep(array.size(), depth)) return;
    put(amf3::ARRAY);
    if (writeReference(&array, shared)) return;
    writeU29(static_cast<uint32_t>(array.size()) << 1 | 1);
    put(0x01);  // no associative part
    for (const Value& item : array.items) writeValue(item, depth + 1);
}

void Amf3Writer::writeObject(const ValueObject& object, int depth, bool shared) {
    if (depth >= Amf3Reader::MAX_DEPTH && !objects_.contains(&object) && tooDeep(object.size(), depth))
        return;
    put(amf3::OBJECT);
    if (writeReference(&object, shared)) return;

    std::string_view className = object.className();
    if (className.size() > amf3::MAX_COUNT) {
        className = {};
        complete_ = false;
    }
    auto [trait, added] = traits_.try_emplace(className, static_cast<uint32_t>(traits_.size()));
    if (added) {
        // Inline object, inline traits, not externalizable, dynamic, no
        // sealed members.
        put(0x0B);
        writeString(className);
    } else {
        writeU29(trait->second << 2 | 1);
    }

    for (const auto& [key, item] : object.entries()) {
        if (key.empty() || key.size() > amf3::MAX_COUNT) {
            complete_ = false;
            unshared_ = false;
            continue;
        }
        writeString(key);
        writeValue(item, depth + 1);
    }
    writeString({});
}

void Amf3Writer::writeBytes(const ByteArray& bytes, bool shared) {
    put(amf3::BYTE_ARRAY);
    if (writeReference(&bytes, shared)) return;
    writeU29(static_cast<uint32_t>(bytes.length()) << 1 | 1);
    putBytes(bytes.data(), bytes.length());
}

}  // namespace rt
