#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace rt {

// A filter of the keys of one object being parsed: two bits of 64 for each
// key, one in each word, so a key is searched for among the fields read so
// far only when both of its bits are set. JSON.parse keeps a repeated key at
// its first place with the last value; repeats are rare, so the filter rules
// most keys out before any search and new keys are appended without one.
struct JsonKeyFilter {
    uint64_t low = 0;
    uint64_t high = 0;

    struct Bits {
        uint64_t low, high;
    };
    static Bits bitsOf(std::string_view key) {
        const uint64_t h = (wordOf(key) ^ key.size()) * 0x9E3779B97F4A7C15ull;
        return {uint64_t(1) << (h >> 58), uint64_t(1) << ((h >> 52) & 63)};
    }
    bool mayHold(Bits bits) const { return (low & bits.low) && (high & bits.high); }
    void add(Bits bits) {
        low |= bits.low;
        high |= bits.high;
    }

private:
    // The bytes of a key that its bits are made from: for four bytes or more
    // its first and last four, which for the short keys of table rows is all
    // of them (keys that share their outer bytes, such as "price" and
    // "prize", then still differ); for shorter keys each byte.
    static uint64_t wordOf(std::string_view key) {
        const size_t n = key.size();
        const char* p = key.data();
        if (n >= 4) {
            uint32_t first, last;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, p + n - 4, 4);
            return first | uint64_t(last) << 32;
        }
        if (n == 0) return 0;
        return uint64_t(static_cast<unsigned char>(p[0])) |
               uint64_t(static_cast<unsigned char>(p[n / 2])) << 8 |
               uint64_t(static_cast<unsigned char>(p[n - 1])) << 16;
    }
};

}  // namespace rt
