/*
 * Turns AMF3 bytes into a tree of Values by recursive descent. read() starts at depth 0,
 * readValue() takes the marker byte, and readValueOfType() passes it to the reader for that type,
 * which calls readValue() one level deeper for nested members. The readers share the cursor pos_
 * and the tables strings_, objects_ and traits_, whose entries are numbered in order of arrival,
 * so an entry must be added exactly where the format counts it. A false return travels straight up
 * to read(), which turns the first recorded error into a failed Result.
 */
#include "runtime/codec/Amf3Reader.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "runtime/codec/Amf3Markers.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace rt {

namespace {

const Value& emptyString() {
    static const Value empty{std::string_view{}};
    return empty;
}

// 29-bit two's complement on the wire.
int32_t signedU29(uint32_t v) {
    // Bit 28 is the sign, so a set bit means subtracting 2^29: 0x1FFFFFFF becomes -1 and
    // 0x10000000 becomes -268435456.
    return (v & 0x10000000u) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v);
}

// A set low bit means the data follows here; a clear one means the remaining bits are an index
// into a table.
bool isInline(uint32_t header) {
    return header & 1u;
}

// Kept out of line: once inlined into read(), GCC 12 wrongly warns that the
// empty Value inside a failed Result may be used uninitialised.
[[gnu::noinline]] Result<Value> failure(ErrorKind kind, const std::string& error) {
    return Result<Value>::failure(kind, error);
}

}  // namespace

// The reference tables are not cleared here, so a reader is good for one call.
Result<Value> Amf3Reader::read() {
    pos_ = 0;
    error_.clear();
    // Generous for real data (typed rows with long member names and one-byte
    // values copy about twenty times their size in names), yet linear.
    nameBudget_ = 64 * bytes_.size() + (1u << 20);
    Value out;
    if (!readValue(out, 0)) {
        // A failed read reports nothing consumed.
        pos_ = 0;
        return failure(errorKind_, error_);
    }
    return Result<Value>::success(std::move(out));
}

// Keeps the first error, the one nearest the cause, and returns false so that callers can fail and
// return in one statement.
bool Amf3Reader::fail(std::string message, ErrorKind kind) {
    if (!error_.empty()) return false;
    error_ = "AMF3: " + message + " at byte " + std::to_string(pos_);
    errorKind_ = kind;
    return false;
}

// Counts come from a U29 and the widest item is 8 bytes, so the product cannot overflow 64 bits. A
// claim of 1000 doubles needs 8000 bytes left, or it fails before anything is reserved.
bool Amf3Reader::canHold(uint64_t count, uint64_t minBytes, const char* what) {
    if (count * minBytes <= available()) return true;
    return fail(std::string(what) + " count " + std::to_string(count) + " exceeds the input",
                ErrorKind::Truncated);
}

// Must be called before the name is copied into an object. The budget is shared by the whole value
// and is never refilled while it is read.
bool Amf3Reader::chargeName(size_t length) {
    if (length <= nameBudget_) {
        nameBudget_ -= length;
        return true;
    }
    return fail("member names exceed the size budget", ErrorKind::OverCap);
}

bool Amf3Reader::readU8(uint8_t& out) {
    if (pos_ >= bytes_.size()) return truncated();
    out = bytes_[pos_++];
    return true;
}

// The bytes 0x81 0x00 give (1 << 7) | 0 = 128. Four bytes of 0xFF give 21 + 8 = 29 set bits, the
// largest value.
bool Amf3Reader::readU29(uint32_t& out) {
    uint32_t v = 0;
    uint8_t b = 0;
    // Three bytes of seven bits each with a continuation bit, then a fourth
    // byte that gives all eight bits.
    for (int i = 0; i < 3; ++i) {
        if (!readU8(b)) return false;
        if (!(b & 0x80)) {
            out = (v << 7) | b;
            return true;
        }
        v = (v << 7) | (b & 0x7F);
    }
    if (!readU8(b)) return false;
    out = (v << 8) | b;
    return true;
}

bool Amf3Reader::readDouble(double& out) {
    if (available() < 8) return truncated();
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes_[pos_ + i];
    pos_ += 8;
    out = std::bit_cast<double>(bits);
    return true;
}

// A header of 0x07 announces 3 bytes of text, while 0x02 names entry 1 of strings_.
bool Amf3Reader::readString(Value& out) {
    uint32_t header = 0;
    if (!readU29(header)) return false;
    uint32_t n = header >> 1;
    if (!isInline(header)) {
        if (n >= strings_.size()) return fail("string reference " + std::to_string(n) + " out of range");
        out = strings_[n];
        return true;
    }
    // The empty string never enters the table; adding it would shift the index of every later
    // string.
    if (n == 0) {
        out = emptyString();
        return true;
    }
    if (!canHold(n, 1, "string length")) return false;
    out = Value(std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), n));
    pos_ += n;
    strings_.push_back(out);
    return true;
}

// Looks up an earlier entry of objects_, which holds dates, XML texts and byte arrays as well as
// containers. The scan of open_ stays short because bounded nesting keeps it to at most MAX_DEPTH
// + 1 entries.
bool Amf3Reader::readObjectReference(uint32_t header, Value& out) {
    uint32_t n = header >> 1;
    if (n >= objects_.size()) return fail("object reference " + std::to_string(n) + " out of range");
    // A container still being read can only be named from inside itself:
    // the value would hold itself, which shared ownership never frees, and
    // nothing the client reads needs a cycle.
    if (std::find(open_.begin(), open_.end(), n) != open_.end())
        return fail("object reference " + std::to_string(n) + " refers back into its own value");
    out = objects_[n];
    return true;
}

bool Amf3Reader::readValue(Value& out, int depth) {
    // The outermost value has depth 0, so a value at depth 256 is still read and one at 257 is
    // refused.
    if (depth > MAX_DEPTH)
        return fail("nesting deeper than " + std::to_string(MAX_DEPTH), ErrorKind::OverCap);
    uint8_t marker = 0;
    if (!readU8(marker)) return false;
    return readValueOfType(marker, out, depth);
}

bool Amf3Reader::readValueOfType(uint8_t marker, Value& out, int depth) {
    switch (marker) {
        case amf3::UNDEFINED:
            out = Value();
            return true;
        case amf3::NULL_VALUE:
            out = Value::null();
            return true;
        case amf3::FALSE_VALUE:
            out = Value(false);
            return true;
        case amf3::TRUE_VALUE:
            out = Value(true);
            return true;
        case amf3::INTEGER: {
            uint32_t v = 0;
            if (!readU29(v)) return false;
            out = Value(signedU29(v));
            return true;
        }
        case amf3::DOUBLE: {
            double d = 0;
            if (!readDouble(d)) return false;
            out = Value(d);
            return true;
        }
        case amf3::STRING:
            return readString(out);
        case amf3::XML_DOC:
        case amf3::XML: {
            uint32_t header = 0;
            if (!readU29(header)) return false;
            return isInline(header) ? readInlineText(header, out) : readObjectReference(header, out);
        }
        case amf3::DATE:
            return readDate(out);
        case amf3::ARRAY:
            return readArray(out, depth);
        case amf3::OBJECT:
            return readObject(out, depth);
        case amf3::BYTE_ARRAY:
            return readByteArray(out);
        case amf3::VECTOR_INT:
        case amf3::VECTOR_UINT:
        case amf3::VECTOR_DOUBLE:
            return readNumberVector(marker, out);
        case amf3::VECTOR_OBJECT:
            return readObjectVector(out, depth);
        case amf3::DICTIONARY:
            return readDictionary(out, depth);
        default:
            // Steps back over the marker so that the error gives its own offset.
            --pos_;
            return fail("unknown marker " + std::to_string(marker));
    }
}

// XML text lives in the object table, not the string table.
bool Amf3Reader::readInlineText(uint32_t header, Value& out) {
    uint32_t n = header >> 1;
    if (!canHold(n, 1, "XML length")) return false;
    out = Value(std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), n));
    pos_ += n;
    // Empty text takes a slot here too, unlike an empty string in strings_.
    objects_.push_back(out);
    return true;
}

bool Amf3Reader::readDate(Value& out) {
    uint32_t header = 0;
    if (!readU29(header)) return false;
    if (!isInline(header)) return readObjectReference(header, out);
    double ms = 0;
    if (!readDouble(ms)) return false;
    out = Value(ms);
    // A date becomes a plain number but still takes a slot, or later object references would be
    // off by one.
    objects_.push_back(out);
    return true;
}

// On the wire the dense count comes first, then named members up to an empty key, then the dense
// elements. An empty first key therefore means a purely dense array.
bool Amf3Reader::readArray(Value& out, int depth) {
    uint32_t header = 0;
    if (!readU29(header)) return false;
    if (!isInline(header)) return readObjectReference(header, out);
    uint32_t count = header >> 1;
    // The first key decides the Value kind; it is a string, so reading it
    // before the array enters the object table cannot disturb the table.
    Value key;
    if (!readString(key)) return false;
    if (!key.stringView().empty()) return readAssociativeArray(std::move(key), count, out, depth);

    if (!canHold(count, 1, "array")) return false;
    auto array = ValueArray::make();
    array->items.reserve(count);
    out = Value(array);
    // The array is entered before its elements are read, because nested values take the indexes
    // after it.
    objects_.push_back(out);
    // The guard removes the mark on every way out, including the early returns below, so open_
    // stays matched to the nesting.
    const Open open(open_, objects_.size() - 1);
    for (uint32_t i = 0; i < count; ++i) {
        Value item;
        if (!readValue(item, depth + 1)) return false;
        array->items.push_back(std::move(item));
    }
    return true;
}

// Takes over with the first key already read and stops at the empty key that ends the named
// members.
bool Amf3Reader::readAssociativeArray(Value key, uint32_t denseCount, Value& out, int depth) {
    auto object = ValueObject::make();
    out = Value(object);
    objects_.push_back(out);
    const Open open(open_, objects_.size() - 1);
    while (!key.stringView().empty()) {
        Value item;
        if (!readValue(item, depth + 1)) return false;
        if (!chargeName(key.stringView().size())) return false;
        object->set(key.stringView(), std::move(item));
        if (!readString(key)) return false;
    }
    // The count is checked only now, since the named members have used up part of the input.
    if (!canHold(denseCount, 1, "array")) return false;
    for (uint32_t i = 0; i < denseCount; ++i) {
        Value item;
        if (!readValue(item, depth + 1)) return false;
        // Index names are not charged: each has at most nine digits and comes with an element of
        // at least one byte, so they stay in proportion to the input.
        object->set(std::to_string(i), std::move(item));
    }
    return true;
}

// Bit 1 marks inline traits, bit 2 an externalizable class, bit 3 dynamic members, and the rest is
// the sealed count. A header of 0x2B is thus an inline dynamic trait with 2 sealed names, while
// 0x05 refers to trait 1.
bool Amf3Reader::readTraits(uint32_t header, size_t& index) {
    if (!(header & 2u)) {
        index = header >> 2;
        if (index >= traits_.size())
            return fail("trait reference " + std::to_string(index) + " out of range");
        return true;
    }
    if (header & 4u) return fail("externalizable object");
    Traits traits;
    traits.dynamic = header & 8u;
    uint32_t sealedCount = header >> 4;
    Value className;
    if (!readString(className)) return false;
    traits.className = className.stringView();
    if (!canHold(sealedCount, 1, "sealed member")) return false;
    traits.sealedNames.reserve(sealedCount);
    for (uint32_t i = 0; i < sealedCount; ++i) {
        Value name;
        if (!readString(name)) return false;
        traits.sealedNames.push_back(std::move(name));
    }
    // Only strings are read above, so no other trait can have taken this index in the meantime.
    index = traits_.size();
    traits_.push_back(std::move(traits));
    return true;
}

bool Amf3Reader::readObject(Value& out, int depth) {
    uint32_t header = 0;
    if (!readU29(header)) return false;
    if (!isInline(header)) return readObjectReference(header, out);
    size_t traitIndex = 0;
    if (!readTraits(header, traitIndex)) return false;
    // Nested objects may append to traits_, so the traits are looked up by
    // index each time rather than held by reference.
    size_t sealedCount = traits_[traitIndex].sealedNames.size();
    // Needed for reused traits as well: their names were checked where they were defined, but each
    // object must still supply a value of at least one byte per sealed member.
    if (!canHold(sealedCount, 1, "sealed member")) return false;

    auto object = ValueObject::make();
    object->setClassName(traits_[traitIndex].className);
    // A dynamic member takes at least two bytes, which bounds the guess.
    object->reserve(
        std::min(std::max(sealedCount, traits_[traitIndex].lastSize), available() / 2 + sealedCount));
    out = Value(object);
    objects_.push_back(out);
    const Open open(open_, objects_.size() - 1);
    for (size_t i = 0; i < sealedCount; ++i) {
        Value item;
        if (!readValue(item, depth + 1)) return false;
        // The view is taken after the nested read, which may have moved the traits in memory.
        std::string_view name = traits_[traitIndex].sealedNames[i].stringView();
        if (!chargeName(name.size())) return false;
        object->set(name, std::move(item));
    }
    if (!traits_[traitIndex].dynamic) return true;
    for (;;) {
        Value key;
        if (!readString(key)) return false;
        if (key.stringView().empty()) {
            // Remembered as the size guess for the next object with these traits.
            traits_[traitIndex].lastSize = object->size();
            return true;
        }
        Value item;
        if (!readValue(item, depth + 1)) return false;
        if (!chargeName(key.stringView().size())) return false;
        object->set(key.stringView(), std::move(item));
    }
}

bool Amf3Reader::readByteArray(Value& out) {
    uint32_t header = 0;
    if (!readU29(header)) return false;
    if (!isInline(header)) return readObjectReference(header, out);
    uint32_t n = header >> 1;
    if (!canHold(n, 1, "byte array length")) return false;
    out = Value(std::make_shared<ByteArray>(bytes_.subspan(pos_, n)));
    pos_ += n;
    // No Open mark is needed, as raw bytes cannot hold a reference.
    objects_.push_back(out);
    return true;
}

bool Amf3Reader::readNumberVector(uint8_t marker, Value& out) {
    uint32_t header = 0;
    if (!readU29(header)) return false;
    if (!isInline(header)) return readObjectReference(header, out);
    uint32_t count = header >> 1;
    uint8_t fixedLength = 0;
    // The flag has no counterpart in the result, but its byte must be consumed to reach the items.
    if (!readU8(fixedLength)) return false;
    size_t width = marker == amf3::VECTOR_DOUBLE ? 8 : 4;
    // This one check covers all the items, which is why the loop below reads without testing
    // bounds or the result of readDouble().
    if (!canHold(count, width, "vector")) return false;

    auto array = ValueArray::make();
    array->items.reserve(count);
    out = Value(array);
    objects_.push_back(out);
    for (uint32_t i = 0; i < count; ++i) {
        if (marker == amf3::VECTOR_DOUBLE) {
            double d = 0;
            readDouble(d);
            array->items.emplace_back(d);
            continue;
        }
        uint32_t v = 0;
        // Big-endian, so 00 00 01 00 gives 256.
        for (int b = 0; b < 4; ++b) v = (v << 8) | bytes_[pos_ + b];
        pos_ += 4;
        // The same four bytes FF FF FF FF are -1 in an int vector and 4294967295 in a uint vector.
        if (marker == amf3::VECTOR_INT) {
            array->items.emplace_back(static_cast<int32_t>(v));
        } else {
            array->items.emplace_back(v);
        }
    }
    return true;
}

bool Amf3Reader::readObjectVector(Value& out, int depth) {
    uint32_t header = 0;
    if (!readU29(header)) return false;
    if (!isInline(header)) return readObjectReference(header, out);
    uint32_t count = header >> 1;
    uint8_t fixedLength = 0;
    if (!readU8(fixedLength)) return false;
    Value typeName;
    // The type name is dropped, yet it has to go through readString() because it may enter the
    // string table that later references count on.
    if (!readString(typeName)) return false;
    if (!canHold(count, 1, "vector")) return false;

    auto array = ValueArray::make();
    array->items.reserve(count);
    out = Value(array);
    objects_.push_back(out);
    const Open open(open_, objects_.size() - 1);
    for (uint32_t i = 0; i < count; ++i) {
        Value item;
        if (!readValue(item, depth + 1)) return false;
        array->items.push_back(std::move(item));
    }
    return true;
}

bool Amf3Reader::readDictionary(Value& out, int depth) {
    uint32_t header = 0;
    if (!readU29(header)) return false;
    if (!isInline(header)) return readObjectReference(header, out);
    uint32_t count = header >> 1;
    uint8_t weakKeys = 0;
    if (!readU8(weakKeys)) return false;
    // An entry takes at least two bytes, one marker for the key and one for the value.
    if (!canHold(count, 2, "dictionary")) return false;

    auto object = ValueObject::make();
    out = Value(object);
    objects_.push_back(out);
    const Open open(open_, objects_.size() - 1);
    for (uint32_t i = 0; i < count; ++i) {
        Value key, item;
        // A key is a full value of any type, so it may add to the tables and counts towards the
        // nesting depth.
        if (!readValue(key, depth + 1)) return false;
        // The text of an array or byte array key can be far larger than the
        // input (one long string referenced by many elements), so such keys
        // are refused rather than printed.
        if (key.isArray() || key.isBytes()) return fail("unsupported dictionary key");
        if (!readValue(item, depth + 1)) return false;
        std::string name = key.toString();
        // The charge is for the key's text, which can be longer than the bytes it was read from.
        if (!chargeName(name.size())) return false;
        object->set(name, std::move(item));
    }
    return true;
}

}  // namespace rt
