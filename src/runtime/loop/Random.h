#pragma once

#include <cstdint>

namespace rt {

// Math.random of the runtime, with a settable seed so tests repeat: a
// xoshiro256** generator seeded through splitmix64. Without setSeed it starts
// from the machine's entropy source.
class Random {
public:
    static double next();                     // [0, 1), 53 random bits
    static uint32_t nextInt(uint32_t bound);  // [0, bound), unbiased; 0 when bound is 0
    static void setSeed(uint64_t seed);
};

}  // namespace rt
