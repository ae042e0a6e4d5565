#pragma once

#include <cstdint>

// Arithmetic shared by the GPU sprite layer.
class Util3D {
public:
    // The smallest power of two not below v, the size a drawn texture is
    // given. Computed in 32-bit unsigned arithmetic by smearing the highest
    // set bit of v - 1 downward, so 0 gives 0 and anything above 2^31 wraps
    // to 0 as well; callers keep their sizes far below that.
    static uint32_t nextPowerOfTwo(uint32_t v);
};
