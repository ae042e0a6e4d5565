/*
 * Rounds a size up to a power of two.
 */
#include "engine/gpu/util/Util3D.h"

uint32_t Util3D::nextPowerOfTwo(uint32_t v) {
    // Keeps exact powers: 64 becomes 63 and returns 64, not 128.
    v -= 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}
