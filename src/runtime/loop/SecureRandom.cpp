#include "runtime/loop/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

namespace rt {

namespace {

uint32_t next32() {
    uint32_t value = 0;
    auto* at = reinterpret_cast<unsigned char*>(&value);
    size_t left = sizeof value;
    while (left > 0) {
        const ssize_t got = getrandom(at, left, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            // No entropy source at all: an order id must never fall back to
            // something guessable.
            std::abort();
        }
        at += got;
        left -= static_cast<size_t>(got);
    }
    return value;
}

}  // namespace

uint32_t SecureRandom::nextInt(uint32_t bound) {
    if (bound == 0) return 0;
    // Draws above the largest multiple of bound are redrawn: no modulo bias.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    uint32_t value = next32();
    while (value >= limit) value = next32();
    return value % bound;
}

}  // namespace rt
