#include "runtime/value/PoolChunk.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace rt {

namespace {

// Every chunk stays reachable from this list, so the memory is neither freed
// under a block that outlives its thread nor reported as a leak.
std::mutex chunksMutex;

char* newChunk() {
    static std::vector<void*>* chunks = new std::vector<void*>();
    void* chunk = std::malloc(PoolChunk::CHUNK);
    if (!chunk) throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(chunksMutex);
    chunks->push_back(chunk);
    return static_cast<char*>(chunk);
}

}  // namespace

void* PoolChunk::take(size_t size) {
    if (static_cast<size_t>(end_ - cursor_) < size) {
        cursor_ = newChunk();
        end_ = cursor_ + CHUNK;
    }
    void* block = cursor_;
    cursor_ += size;
    return block;
}

}  // namespace rt
