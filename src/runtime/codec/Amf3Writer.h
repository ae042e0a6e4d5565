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

    // Appends the value; false when some part could not be represented
    // (see above).
    bool write(const Value& value);
    // As write, but at offset (at most out's size) in out, over whatever
    // lies there, and without cutting out back to the value's end, which
    // end() then tells. A caller that writes many values through one buffer
    // so fills its bytes once, where resizing a vector up again would clear
    // them each time.
    bool writeOver(size_t offset, const Value& value);
    size_t end() const { return end_; }
    // After write: whether every container in the value was held by one
    // value alone and written whole, so that nobody but the value's holder
    // can change it in place. The local store uses it to stop encoding a
    // value that only it can reach.
    bool unshared() const { return unshared_; }

private:
    // Every step takes the cursor into out_ and returns it moved past what
    // it wrote. The cursor lives in a register rather than in the writer:
    // a byte stored through a pointer may alias any member, which would make
    // each store reload the cursor and the buffer's end.
    //
    // For the same reason a loop over members keeps the buffer's end and the
    // string table's state in a Run, a local of its own: it takes them from
    // the writer when it starts (enter) and gives them back (leave) before a
    // member that is a container, whose own loop takes them in turn.
    struct Run {
        uint8_t* limit;  // the end of out_'s bytes, written or not
        Amf3StringTable::State strings;
    };
    Run enter() const { return {limit_, strings_.state()}; }
    void leave(const Run& run) { strings_.setState(run.strings); }
    // Room for n more bytes at p. The output grows ahead in large steps (and
    // write cuts it to what was written at the end), so a byte costs a store
    // rather than a vector's bounds check.
    uint8_t* room(uint8_t* p, size_t n, Run& run) {
        if (static_cast<size_t>(run.limit - p) < n) [[unlikely]] {
            p = grow(p, n);
            run.limit = limit_;
        }
        return p;
    }
    uint8_t* grow(uint8_t* p, size_t n);
    // With INLINE_ARRAYS, an array member is written in the caller's run
    // rather than by a call, which a table's rows (arrays of plain values)
    // would otherwise each pay; its own containers call out.
    template <bool INLINE_ARRAYS>
    uint8_t* writeValue(uint8_t* p, Run& run, const Value& value, int depth);
    uint8_t* writeString(uint8_t* p, Run& run, std::string_view text);
    // A container inside a run: the run is left for the container's walk
    // and entered again after it.
    template <typename Write>
    uint8_t* writeContainer(uint8_t* p, Run& run, Write write);
    // Whether the container was written before, with its number then;
    // otherwise gives it the next number (and, when shared, enters it into
    // the table).
    bool isReference(const void* container, bool shared, uint32_t& number);
    // The table's part of isReference, for the first container and the
    // shared ones.
    bool metBefore(const void* container, uint32_t& number);
    // Held by more than one value, so the walk may meet it again.
    bool mayMeetAgain(const Value& value);
    template <typename Container>
    bool tooDeep(const Container& container, int depth) const;
    // A part that is not written, nor looked into: null in its place.
    uint8_t* unrepresentable(uint8_t* p);
    // shared: more than one value holds the container, so it may be met
    // again. writeValue has made room for the head.
    uint8_t* writeArray(uint8_t* p, const ValueArray& array, int depth, bool shared);
    template <bool INLINE_ARRAYS>
    [[gnu::always_inline]] uint8_t* writeArrayIn(uint8_t* p, Run& run, const ValueArray& array, int depth,
                                                 bool shared);
    uint8_t* writeObject(uint8_t* p, const ValueObject& object, int depth, bool shared);
    uint8_t* writeBytes(uint8_t* p, const ByteArray& bytes, bool shared);

    std::vector<uint8_t>& out_;
    uint8_t* limit_ = nullptr;  // the end of out_'s bytes, written or not
    size_t end_ = 0;            // where the value written ends in out_
    Amf3StringTable ownStrings_;
    // Views into the value being written, which outlives the writer's use.
    Amf3StringTable& strings_;
    // Class names, numbered as the traits they name are written.
    Amf3StringTable traits_;
    // A table gets an entry for every shared container written, so its nodes
    // come from the value pool rather than one general allocation each.
    std::unordered_map<const void*, uint32_t, std::hash<const void*>, std::equal_to<const void*>,
                       PoolAllocator<std::pair<const void* const, uint32_t>>>
        objects_;
    // Containers written inline so far: the reader numbers them all.
    uint32_t objectCount_ = 0;
    const void* root_ = nullptr;
    bool complete_ = true;
    bool unshared_ = true;
};

}  // namespace rt
