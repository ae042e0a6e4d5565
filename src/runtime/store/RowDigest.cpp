#include "runtime/store/RowDigest.h"

#include <cstring>

namespace rt {

namespace {

// Odd constants with bits spread, one pair a lane.
constexpr uint64_t SEEDS[4][2] = {{0xA0761D6478BD642Full, 0xE7037ED1A0B428DBull},
                                  {0x8EBC6AF09C88C6E3ull, 0x589965CC75374CC3ull},
                                  {0x1D8E4E27C47D124Full, 0x9E3779B97F4A7C15ull},
                                  {0xD6E8FEB86659FD93ull, 0xC2B2AE3D27D4EB4Full}};

uint64_t load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The two halves of a 128-bit product folded together.
uint64_t mix(uint64_t a, uint64_t b) {
    const __uint128_t product = static_cast<__uint128_t>(a) * b;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

}  // namespace

// Four lanes take sixteen bytes each in turn, each folded into its lane by
// one wide multiplication, so the four run side by side: a table of a
// thousand rows is read in about a microsecond, while its bytes are still
// in the cache from encoding. The two halves of the digest mix the lanes
// differently.
RowDigest RowDigest::of(std::span<const uint8_t> bytes) {
    const uint8_t* p = bytes.data();
    size_t n = bytes.size();
    // The lanes are four variables in the long loop, not an array: an array
    // kept each lane in memory, and every step waited on the store before.
    uint64_t a = SEEDS[0][0], b = SEEDS[1][0], c = SEEDS[2][0], d = SEEDS[3][0];
    for (; n >= 64; n -= 64, p += 64) {
        a = mix(a ^ load64(p), load64(p + 8) ^ SEEDS[0][1]);
        b = mix(b ^ load64(p + 16), load64(p + 24) ^ SEEDS[1][1]);
        c = mix(c ^ load64(p + 32), load64(p + 40) ^ SEEDS[2][1]);
        d = mix(d ^ load64(p + 48), load64(p + 56) ^ SEEDS[3][1]);
    }
    uint64_t lanes[4] = {a, b, c, d};
    const auto take = [&lanes](int lane, uint64_t x, uint64_t y) {
        lanes[lane] = mix(lanes[lane] ^ x, y ^ SEEDS[lane][1]);
    };
    int lane = 0;
    for (; n >= 16; n -= 16, p += 16, ++lane) take(lane, load64(p), load64(p + 8));
    uint64_t tail[2] = {0, 0};
    if (n > 0) std::memcpy(tail, p, n);
    take(lane, tail[0], tail[1] ^ (uint64_t(n) << 56));

    RowDigest digest;
    digest.size_ = bytes.size();
    digest.low_ = mix(lanes[0] ^ lanes[2] ^ SEEDS[0][1], lanes[1] ^ lanes[3] ^ digest.size_);
    digest.high_ = mix(lanes[0] + lanes[3] + SEEDS[1][1], (lanes[1] - lanes[2]) ^ SEEDS[2][1]);
    return digest;
}

}  // namespace rt
