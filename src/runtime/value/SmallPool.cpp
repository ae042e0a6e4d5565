#include "runtime/value/SmallPool.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace rt {

namespace {

constexpr size_t CLASSES = SmallPool::MAX_BLOCK / SmallPool::GRAIN;
constexpr size_t CHUNK = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    FreeBlock* free[CLASSES] = {};
    char* cursor = nullptr;
    char* end = nullptr;
};

// Every chunk stays reachable from the list in newChunk, so the memory is
// neither freed under a value that outlives its thread nor reported as a leak.
std::mutex chunksMutex;

char* newChunk() {
    static std::vector<void*>* chunks = new std::vector<void*>();
    void* chunk = std::malloc(CHUNK);
    if (!chunk) throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(chunksMutex);
    chunks->push_back(chunk);
    return static_cast<char*>(chunk);
}

// Plain data with constant initialisation: reaching it costs no guard.
thread_local Pools threadPools;

Pools& pools() { return threadPools; }

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every block goes to the general allocator, so misuse
// of a freed value is caught instead of hidden in a free list.
constexpr bool POOLED = false;
#else
constexpr bool POOLED = true;
#endif

void* SmallPool::allocate(size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (!POOLED || bytes > MAX_BLOCK) return ::operator new(bytes);
    size_t cls = (bytes - 1) / GRAIN;
    Pools& p = pools();
    if (FreeBlock* block = p.free[cls]) {
        p.free[cls] = block->next;
        return block;
    }
    size_t size = (cls + 1) * GRAIN;
    if (static_cast<size_t>(p.end - p.cursor) < size) {
        p.cursor = newChunk();
        p.end = p.cursor + CHUNK;
    }
    void* block = p.cursor;
    p.cursor += size;
    return block;
}

void SmallPool::deallocate(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0) bytes = 1;
    if (!POOLED || bytes > MAX_BLOCK) {
        ::operator delete(block);
        return;
    }
    size_t cls = (bytes - 1) / GRAIN;
    Pools& p = pools();
    auto* node = static_cast<FreeBlock*>(block);
    node->next = p.free[cls];
    p.free[cls] = node;
}

}  // namespace rt
