#pragma once

#include <cstdint>

// A fixed generator for benchmark payloads, so every run measures the same
// bytes.
class Lcg {
public:
    explicit Lcg(uint64_t seed) : state_(seed) {}

    // 31 random bits.
    uint32_t next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state_ >> 33);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    // In [0, 1).
    double unit() { return next() / 2147483648.0; }

private:
    uint64_t state_;
};
