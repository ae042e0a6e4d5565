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
// The writer takes the table's State into its own locals for a run of
// members (see Amf3Writer::Run) and puts it back before anything else uses
// the table: every byte the writer stores may alias a field in memory, so a
// field read there would be read again after each byte.
//
// Views point into the value being written, which outlives its use here.
class Amf3StringTable {
public:
    static constexpr uint32_t ABSENT = UINT32_MAX;

    // Eight bytes, so that the slots for a table of a thousand rows' texts
    // fit the processor's nearest cache. A slot is in use when its stamp is
    // one given since the last clear: the table's base plus the text's
    // number. Stamps of earlier values, and the zero of a fresh slot, lie
    // below the base.
    struct Slot {
        uint32_t hash = 0;
        uint32_t stamp = 0;
    };

    // Where the table's memory is and how full it is; the vectors below own
    // the memory.
    struct State {
        Slot* slots = nullptr;
        std::string_view* texts = nullptr;  // by number, room for full of them
        uint32_t mask = 0;
        uint32_t base = 1;
        uint32_t count = 0;
        uint32_t full = 0;  // the count at which the slots grow

        // The number given to text when it was first entered, or ABSENT
        // after entering it now with the next number. The table is the one
        // this state came from, which grows it.
        [[gnu::always_inline]] uint32_t findOrAdd(std::string_view text, Amf3StringTable& table) {
            if (count == full) [[unlikely]]
                *this = table.grow(*this);
            const uint32_t hash = hashOf(text);
            for (uint32_t i = hash & mask;; i = (i + 1) & mask) {
                Slot& slot = slots[i];
                const uint32_t number = slot.stamp - base;
                if (number >= count) {
                    slot = {hash, base + count};
                    texts[count] = text;
                    ++count;
                    return ABSENT;
                }
                if (slot.hash == hash && texts[number] == text) return number;
            }
        }
    };

    [[gnu::always_inline]] uint32_t findOrAdd(std::string_view text) { return state_.findOrAdd(text, *this); }
    uint32_t size() const { return state_.count; }
    // Forgets every text; the memory stays for the next value unless it grew
    // past what one ordinary value needs.
    void clear();

    const State& state() const { return state_; }
    void setState(const State& state) { state_ = state; }

private:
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
    // Doubles the slots (or makes the first ones) for the state handed in,
    // which may be newer than state_, and gives the state after.
    State grow(const State& state);

    std::vector<Slot> slots_;
    std::vector<std::string_view> texts_;
    State state_;
};

}  // namespace rt
