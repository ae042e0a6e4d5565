#pragma once

#include <cstddef>

namespace rt {

// The unused end of a thread's newest chunk of pool memory: blocks are cut
// from it in order until it runs out, then a new chunk is taken. Chunks are
// never given back; a pool keeps its memory for the life of the process.
class PoolChunk {
public:
    static constexpr size_t CHUNK = 256 * 1024;

    // The next size bytes of the chunk (size a multiple of the pool's grain,
    // at most CHUNK).
    void* take(size_t size);

private:
    char* cursor_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace rt
