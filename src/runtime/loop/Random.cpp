/*
 * Holds one process-wide generator state that next() and nextInt() both advance, so a seeded run
 * repeats only if its draws come in the same order. The first use fills the state from the
 * machine's entropy source; setSeed replaces all of it.
 */
#include "runtime/loop/Random.h"

#include <random>

namespace rt {

namespace {

struct State {
    uint64_t s[4];
};

uint64_t splitmix64(uint64_t& x) {
    // Advances the caller's value too, so each word of the state gets a different output.
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void seed(State& state, uint64_t value) {
    // splitmix64 spreads any seed, 0 included, over the whole state, which
    // xoshiro must never see all zero.
    for (uint64_t& word : state.s) word = splitmix64(value);
}

State& state() {
    static State st = [] {
        State s{};
        std::random_device device;
        seed(s, (static_cast<uint64_t>(device()) << 32) ^ device());
        return s;
    }();
    return st;
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// xoshiro256**
uint64_t next64() {
    uint64_t* s = state().s;
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

}  // namespace

double Random::next() {
    // A double holds 53 significant bits, so the conversion is exact and the result stays below 1.
    return static_cast<double>(next64() >> 11) * 0x1.0p-53;
}

uint32_t Random::nextInt(uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: no modulo bias, rarely a second draw.
    uint64_t product = (next64() >> 32) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        // Equals 2^32 mod bound, 6 for a bound of 10; low halves below it are redrawn. It is
        // always less than bound, so the outer test usually avoids this division.
        const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (low < threshold) {
            product = (next64() >> 32) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

void Random::setSeed(uint64_t value) {
    seed(state(), value);
}

}  // namespace rt
