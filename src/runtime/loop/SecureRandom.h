#pragma once

#include <cstdint>

namespace rt {

// Unpredictable numbers from the operating system's entropy source
// (getrandom), for values an outsider must not guess, such as payment order
// ids. Unlike Random it has no seed: tests cannot make it repeat.
class SecureRandom {
public:
    // [0, bound), unbiased; 0 when bound is 0.
    static uint32_t nextInt(uint32_t bound);
};

}  // namespace rt
