#include "game/data/table/RowPool.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

constexpr size_t CHUNK = 256 * 1024;

// The unused end of the thread's newest chunk.
struct Chunk {
    char* cursor;
    char* end;
};

// Every chunk stays reachable from this list, so the memory is neither freed
// under a row that outlives its thread nor reported as a leak.
std::mutex chunksMutex;

char* newChunk() {
    static std::vector<void*>* chunks = new std::vector<void*>();
    void* chunk = std::malloc(CHUNK);
    if (!chunk) throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(chunksMutex);
    chunks->push_back(chunk);
    return static_cast<char*>(chunk);
}

constinit thread_local Chunk threadChunk = {};

}  // namespace

constinit thread_local RowPool::FreeBlock* RowPool::freeLists[MAX_BLOCK / GRAIN] = {};

void* RowPool::allocateElsewhere(size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (!POOLED || bytes > MAX_BLOCK) return ::operator new(bytes);
    const size_t size = ((bytes - 1) / GRAIN + 1) * GRAIN;
    Chunk& chunk = threadChunk;
    if (static_cast<size_t>(chunk.end - chunk.cursor) < size) {
        chunk.cursor = newChunk();
        chunk.end = chunk.cursor + CHUNK;
    }
    void* block = chunk.cursor;
    chunk.cursor += size;
    return block;
}
