#pragma once

#include <cstddef>

namespace rt {

// How the process's allocator treats large blocks. glibc serves blocks above
// a threshold from their own mappings, and by default raises that threshold
// to the size of every such block freed: after the first decoded image is
// let go, the next ones (and the GPU driver's textures and scene blocks) come
// from the heap, whose freed holes it never hands back, so a screen keeps the
// high-water mark of every loading before it. A fixed threshold keeps large
// blocks in their own mappings, returned to the system when freed.
class HeapPolicy {
public:
    // Blocks of this size and above are mapped on their own.
    static constexpr size_t MMAP_THRESHOLD = 128 * 1024;
    // Free memory at the top of the heap above this goes back at once.
    static constexpr size_t TRIM_THRESHOLD = 128 * 1024;

    // For the whole process; the sooner it runs, the less is already spread
    // over the heap. False where the allocator refuses.
    static bool apply();
};

}  // namespace rt
