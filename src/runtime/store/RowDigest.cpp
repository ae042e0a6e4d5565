#include "runtime/store/RowDigest.h"

#include <bit>
#include <cstring>

namespace rt {

namespace {

constexpr uint64_t P1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t P2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t P3 = 0x165667B19E3779F9ull;
constexpr uint64_t P5 = 0x27D4EB2F165667C5ull;

uint64_t load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint64_t round(uint64_t lane, uint64_t word) {
    return std::rotl(lane + word * P2, 31) * P1;
}

uint64_t avalanche(uint64_t h) {
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    return h ^ (h >> 32);
}

}  // namespace

// Four lanes of 64 bits take a word each in turn, so the multiplications of
// one stripe of 32 bytes run side by side; a row of a table of a thousand
// rows is read in a few microseconds. The two halves of the digest mix the
// lanes differently.
RowDigest RowDigest::of(std::span<const uint8_t> bytes) {
    const uint8_t* p = bytes.data();
    size_t n = bytes.size();
    uint64_t lanes[4] = {P1 + P2, P2, 0, 0 - P1};
    for (; n >= 32; n -= 32, p += 32) {
        for (int i = 0; i < 4; ++i) lanes[i] = round(lanes[i], load64(p + 8 * i));
    }
    for (int i = 0; n >= 8; n -= 8, p += 8, ++i) lanes[i] = round(lanes[i], load64(p));
    uint64_t tail = 0;
    if (n > 0) std::memcpy(&tail, p, n);
    lanes[3] = round(lanes[3], tail ^ (uint64_t(n) << 56));

    RowDigest digest;
    digest.size_ = bytes.size();
    digest.low_ = avalanche(std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
                            std::rotl(lanes[3], 18) + digest.size_ * P5);
    digest.high_ = avalanche((lanes[0] ^ std::rotl(lanes[2], 29)) + (lanes[1] ^ std::rotl(lanes[3], 41)) +
                             digest.size_ * P3);
    return digest;
}

}  // namespace rt
