#pragma once

#include <cstddef>

// Asking for memory ahead of its use in the per-frame pass. A scene of a few
// hundred players outgrows the cache, and what each quad reads (its node,
// its texture record and frame, its texture) lies apart in memory: each
// would be waited for in its turn. A pass of fewer quads than the cache
// keeps finds them all there, and asking is then only cost.
//
//     if (Prefetch::worth(quads)) Prefetch::ask(node, sizeof(PassNode));
struct Prefetch {
    static constexpr size_t QUADS = 512;

    static bool worth(size_t quads) { return quads > QUADS; }
    static void ask(const void* at, size_t bytes = 64) {
        const char* p = static_cast<const char*>(at);
        for (size_t i = 0; i < bytes; i += 64) __builtin_prefetch(p + i);
    }
};
