#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/value/SmallPool.h"
#include "runtime/value/Value.h"

namespace rt {

class ValueArray;
class ValueObject;

// Encodes one Value as AMF3, appending to a byte vector. Used through
// Amf3::write; one writer encodes one top-level value with its own string,
// object and trait tables.
//
// Whole numbers in the 29-bit range become integers, everything else (and -0)
// a double. Arrays are written dense; objects as dynamic objects whose trait
// carries the className (anonymous when empty), so objects of one class share
// a trait reference. A container met again in the same write becomes an object
// reference, which keeps shared values shared and makes cyclic values end.
//
// What AMF3 or the reader cannot hold is written as null and reported by
// write returning false: native references, containers nested deeper than the
// reader accepts, texts and byte arrays longer than a U29 length can say. A
// member whose name is empty is left out, since the empty name ends a
// dynamic object.
class Amf3Writer {
public:
    explicit Amf3Writer(std::vector<uint8_t>& out) : out_(out) {}

    // False when some part could not be represented (see above).
    bool write(const Value& value);

private:
    void writeValue(const Value& value, int depth);
    void writeU29(uint32_t v);
    void writeNumber(double d);
    void writeString(std::string_view text);
    // Writes the reference and returns true when the container was written
    // before; otherwise gives it the next number (and, when shared, enters
    // it into the table).
    bool writeReference(const void* container, bool shared);
    // Held by more than one value, so the walk may meet it again.
    static bool mayMeetAgain(const Value& value);
    bool tooDeep(size_t members, int depth);
    // shared: more than one value holds the container, so it may be met again.
    void writeArray(const ValueArray& array, int depth, bool shared);
    void writeObject(const ValueObject& object, int depth, bool shared);
    void writeBytes(const ByteArray& bytes, bool shared);

    std::vector<uint8_t>& out_;
    // A table gets an entry for every text and container written, so its
    // nodes come from the value pool rather than one general allocation each.
    template <typename Key>
    using Table = std::unordered_map<Key, uint32_t, std::hash<Key>, std::equal_to<Key>,
                                     PoolAllocator<std::pair<const Key, uint32_t>>>;
    // Views into the value being written, which outlives the writer's use.
    Table<std::string_view> strings_;
    Table<std::string_view> traits_;
    Table<const void*> objects_;
    // Containers written inline so far: the reader numbers them all.
    uint32_t objectCount_ = 0;
    const void* root_ = nullptr;
    bool complete_ = true;
};

}  // namespace rt
