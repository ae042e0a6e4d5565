#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace rt {

// The AMF3 writer's table of texts already written, which the next equal
// text refers back to; the writer keeps a second one for its trait names. A
// write enters every text it meets, and in a table of rows nearly every one
// is new, so the table is flat: an array of small slots, probed in a row
// from the text's hash, grown by doubling. Entering a text costs one or two
// multiplications and, mostly, one slot read; the lookup is inline, since
// the writer makes one for every text and key.
//
// A table that writes many values (the local store's) is kept and cleared
// between them: clearing only moves the base of the slots' stamps on, so
// the slots' memory is allocated and first touched once rather than for
// every value.
//
// Views point into the value being written, which outlives its use here.
class Amf3StringTable {
public:
    static constexpr uint32_t ABSENT = UINT32_MAX;

    // The number given to text when it was first entered, or ABSENT after
    // entering it now with the next number.
    [[gnu::always_inline]] uint32_t findOrAdd(std::string_view text) {
        // Kept at most a quarter full, so a probe mostly ends at its first
        // slot, a branch the processor then guesses right.
        if ((size_t(count_) + 1) * 4 > slots_.size()) [[unlikely]]
            grow();
        const uint32_t hash = hashOf(text);
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            const uint32_t number = slot.stamp - base_;
            if (number >= count_) {
                slot = {hash, base_ + count_};
                texts_.push_back(text);
                ++count_;
                return ABSENT;
            }
            if (slot.hash == hash && texts_[number] == text) return number;
        }
    }
    uint32_t size() const { return count_; }
    // Forgets every text; the memory stays for the next value unless it grew
    // past what one ordinary value needs.
    void clear();

private:
    // Eight bytes, so that the slots for a table of a thousand rows' texts
    // fit the processor's nearest cache. A slot is in use when its stamp is one
    // given since the last clear: the table's base plus the text's number.
    // Stamps of earlier values, and the zero of a fresh slot, lie below
    // the base.
    struct Slot {
        uint32_t hash = 0;
        uint32_t stamp = 0;
    };

    static uint64_t load64(const char* p) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static uint32_t load32(const char* p) {
        uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static uint64_t mix(uint64_t a, uint64_t b) {
        const __uint128_t product =
            static_cast<__uint128_t>(a ^ 0x9E3779B97F4A7C15ull) * (b ^ 0xD6E8FEB86659FD93ull);
        return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
    }
    // Sixteen bytes a multiplication, read as two words that overlap when
    // the text is shorter; the texts are names and table cells, rarely
    // longer than a few words, so most take one or two.
    [[gnu::always_inline]] static uint32_t hashOf(std::string_view text) {
        const char* p = text.data();
        size_t n = text.size();
        uint64_t h;
        if (n <= 16) {
            uint64_t a = 0, b = 0;
            if (n >= 8) {
                a = load64(p);
                b = load64(p + n - 8);
            } else if (n >= 4) {
                a = load32(p);
                b = load32(p + n - 4);
            } else if (n > 0) {
                a = uint64_t(uint8_t(p[0])) << 16 | uint64_t(uint8_t(p[n >> 1])) << 8 | uint8_t(p[n - 1]);
            }
            h = mix(a, b ^ n);
        } else {
            // The last sixteen bytes are mixed beside the rest, not after.
            const uint64_t last = mix(load64(p + n - 16) ^ n, load64(p + n - 8));
            h = 0;
            for (; n > 32; n -= 16, p += 16) h = mix(load64(p) ^ h, load64(p + 8));
            h ^= mix(load64(p), load64(p + 8) ^ 0x2D358DCCAA6C78A5ull) ^ last;
        }
        return static_cast<uint32_t>(h ^ (h >> 32));
    }
    void grow();

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    std::vector<std::string_view> texts_;  // by number
    uint32_t count_ = 0;
    uint32_t base_ = 1;
};

}  // namespace rt
