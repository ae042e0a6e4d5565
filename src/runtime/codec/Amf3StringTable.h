#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

// The AMF3 writer's table of texts already written, which the next equal
// text refers back to. A write enters every text it meets, and in a table of
// rows nearly every one is new, so the table is flat: an array of small
// slots, probed in a row from the text's hash, grown by doubling. Entering a
// text costs one hash and, mostly, one slot read.
//
// A table that writes many values (the local store's) is kept and cleared
// between them: clearing only moves on a generation number, so the slots'
// memory is allocated and first touched once rather than for every value.
//
// Views point into the value being written, which outlives its use here.
class Amf3StringTable {
public:
    static constexpr uint32_t ABSENT = UINT32_MAX;

    // The number given to text when it was first entered, or ABSENT after
    // entering it now with the next number.
    uint32_t findOrAdd(std::string_view text);
    uint32_t size() const { return static_cast<uint32_t>(texts_.size()); }
    // Forgets every text; the memory stays for the next value unless it grew
    // past what one ordinary value needs.
    void clear();

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t number = 0;      // index into texts_
        uint32_t generation = 0;  // the slot is in use when it is the table's
    };

    static uint32_t hashOf(std::string_view text);
    void grow();

    std::vector<Slot> slots_;
    std::vector<std::string_view> texts_;
    uint32_t generation_ = 1;
};

}  // namespace rt
