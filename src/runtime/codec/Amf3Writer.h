#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/codec/Amf3StringTable.h"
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
    explicit Amf3Writer(std::vector<uint8_t>& out) : out_(out), strings_(ownStrings_) {}
    // With a string table kept by the caller across many writes, which this
    // write clears first: see Amf3StringTable.
    Amf3Writer(std::vector<uint8_t>& out, Amf3StringTable& strings) : out_(out), strings_(strings) {
        strings_.clear();
    }
    Amf3Writer(const Amf3Writer&) = delete;
    Amf3Writer& operator=(const Amf3Writer&) = delete;

    // False when some part could not be represented (see above).
    bool write(const Value& value);
    // After write: whether every container in the value was held by one
    // value alone and written whole, so that nobody but the value's holder
    // can change it in place. The local store uses it to stop encoding a
    // value that only it can reach.
    bool unshared() const { return unshared_; }

private:
    // Room for n more bytes after those written so far; what is put there
    // counts once used_ moves past it. The output grows ahead in large steps
    // and is cut to what was written at the end, so a byte costs a store
    // rather than a vector's bounds check and reload.
    uint8_t* room(size_t n) {
        if (out_.size() - used_ < n) [[unlikely]]
            grow(n);
        return out_.data() + used_;
    }
    void put(uint8_t byte) {
        *room(1) = byte;
        ++used_;
    }
    void grow(size_t n);
    void putBytes(const uint8_t* data, size_t size);
    void writeValue(const Value& value, int depth);
    void writeU29(uint32_t v);
    void writeNumber(double d);
    void writeString(std::string_view text);
    // Writes the reference and returns true when the container was written
    // before; otherwise gives it the next number (and, when shared, enters
    // it into the table).
    bool writeReference(const void* container, bool shared);
    // Held by more than one value, so the walk may meet it again.
    bool mayMeetAgain(const Value& value);
    bool tooDeep(size_t members, int depth);
    // shared: more than one value holds the container, so it may be met again.
    void writeArray(const ValueArray& array, int depth, bool shared);
    void writeObject(const ValueObject& object, int depth, bool shared);
    void writeBytes(const ByteArray& bytes, bool shared);

    std::vector<uint8_t>& out_;
    size_t used_ = 0;  // bytes of out_ that hold output
    // A table gets an entry for every text and container written, so its
    // nodes come from the value pool rather than one general allocation each.
    template <typename Key>
    using Table = std::unordered_map<Key, uint32_t, std::hash<Key>, std::equal_to<Key>,
                                     PoolAllocator<std::pair<const Key, uint32_t>>>;
    Amf3StringTable ownStrings_;
    // Views into the value being written, which outlives the writer's use.
    Amf3StringTable& strings_;
    Table<std::string_view> traits_;
    Table<const void*> objects_;
    // Containers written inline so far: the reader numbers them all.
    uint32_t objectCount_ = 0;
    const void* root_ = nullptr;
    bool complete_ = true;
    bool unshared_ = true;
};

}  // namespace rt
