#include "runtime/codec/Amf3Writer.h"

#include <bit>
#include <cmath>

#include "runtime/codec/Amf3Markers.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

namespace {

bool isInt29(double d) {
    return d >= amf3::INT_MIN_29 && d <= amf3::INT_MAX_29 && d == std::trunc(d) &&
           !(d == 0 && std::signbit(d));
}

}  // namespace

bool Amf3Writer::write(const Value& value) {
    writeValue(value, 0);
    return complete_;
}

void Amf3Writer::writeU29(uint32_t v) {
    v &= 0x1FFFFFFF;
    if (v < 0x80) {
        out_.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        out_.push_back(static_cast<uint8_t>(v >> 7 | 0x80));
        out_.push_back(static_cast<uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out_.push_back(static_cast<uint8_t>(v >> 14 | 0x80));
        out_.push_back(static_cast<uint8_t>((v >> 7 & 0x7F) | 0x80));
        out_.push_back(static_cast<uint8_t>(v & 0x7F));
    } else {
        out_.push_back(static_cast<uint8_t>(v >> 22 | 0x80));
        out_.push_back(static_cast<uint8_t>((v >> 15 & 0x7F) | 0x80));
        out_.push_back(static_cast<uint8_t>((v >> 8 & 0x7F) | 0x80));
        out_.push_back(static_cast<uint8_t>(v & 0xFF));
    }
}

void Amf3Writer::writeNumber(double d) {
    if (isInt29(d)) {
        out_.push_back(amf3::INTEGER);
        writeU29(static_cast<uint32_t>(static_cast<int32_t>(d)));
        return;
    }
    out_.push_back(amf3::DOUBLE);
    uint64_t bits = std::bit_cast<uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<uint8_t>(bits >> shift));
}

// Callers have checked the length against amf3::MAX_COUNT.
void Amf3Writer::writeString(std::string_view text) {
    // The empty string is never entered into the table.
    if (text.empty()) {
        out_.push_back(0x01);
        return;
    }
    auto [it, added] = strings_.try_emplace(text, static_cast<uint32_t>(strings_.size()));
    if (!added) {
        writeU29(it->second << 1);
        return;
    }
    writeU29(static_cast<uint32_t>(text.size()) << 1 | 1);
    out_.insert(out_.end(), text.begin(), text.end());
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
    out_.push_back(amf3::NULL_VALUE);
    return true;
}

bool Amf3Writer::mayMeetAgain(const Value& value) {
    return value.useCount() > 1;
}

void Amf3Writer::writeValue(const Value& value, int depth) {
    switch (value.type()) {
        case Value::Type::Undefined:
            out_.push_back(amf3::UNDEFINED);
            return;
        case Value::Type::Null:
            out_.push_back(amf3::NULL_VALUE);
            return;
        case Value::Type::Boolean:
            out_.push_back(value.toBool() ? amf3::TRUE_VALUE : amf3::FALSE_VALUE);
            return;
        case Value::Type::Number:
            writeNumber(value.toNumber());
            return;
        case Value::Type::String:
            if (value.stringView().size() > amf3::MAX_COUNT) break;
            out_.push_back(amf3::STRING);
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
    complete_ = false;
    out_.push_back(amf3::NULL_VALUE);
}

void Amf3Writer::writeArray(const ValueArray& array, int depth, bool shared) {
    // Only past the depth bound does it matter whether this is a reference.
    if (depth >= Amf3Reader::MAX_DEPTH && !objects_.contains(&array) && tooDeep(array.size(), depth)) return;
    out_.push_back(amf3::ARRAY);
    if (writeReference(&array, shared)) return;
    writeU29(static_cast<uint32_t>(array.size()) << 1 | 1);
    out_.push_back(0x01);  // no associative part
    for (const Value& item : array.items) writeValue(item, depth + 1);
}

void Amf3Writer::writeObject(const ValueObject& object, int depth, bool shared) {
    if (depth >= Amf3Reader::MAX_DEPTH && !objects_.contains(&object) && tooDeep(object.size(), depth))
        return;
    out_.push_back(amf3::OBJECT);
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
        out_.push_back(0x0B);
        writeString(className);
    } else {
        writeU29(trait->second << 2 | 1);
    }

    for (const auto& [key, item] : object.entries()) {
        if (key.empty() || key.size() > amf3::MAX_COUNT) {
            complete_ = false;
            continue;
        }
        writeString(key);
        writeValue(item, depth + 1);
    }
    writeString({});
}

void Amf3Writer::writeBytes(const ByteArray& bytes, bool shared) {
    out_.push_back(amf3::BYTE_ARRAY);
    if (writeReference(&bytes, shared)) return;
    writeU29(static_cast<uint32_t>(bytes.length()) << 1 | 1);
    out_.insert(out_.end(), bytes.data(), bytes.data() + bytes.length());
}

}  // namespace rt
