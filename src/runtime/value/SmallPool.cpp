#include "runtime/value/SmallPool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace rt {

namespace {

constexpr size_t CLASSES = SmallPool::MAX_BLOCK / SmallPool::GRAIN;
constexpr size_t CHUNK = 256 * 1024;
constexpr size_t FIRST_SLOTS = 256;

struct FreeBlock {
    FreeBlock* next;
};

// The free blocks of one size class. Their addresses are kept in a dense
// array rather than chained through the blocks: the blocks of a freed reply
// have long left the cache, and a chain would make each allocation wait for
// the one before to come from memory. Reading addresses from the array, the
// waits for the blocks themselves overlap. Blocks freed while the array
// cannot grow are chained instead.
struct FreeStack {
    void** slots;
    size_t count;
    size_t capacity;
    FreeBlock* overflow;
};

struct Pools {
    FreeStack free[CLASSES];
    char* cursor;
    char* end;
};

// Chunks and slot arrays stay reachable from these lists, so the memory is
// neither freed under a value that outlives its thread nor reported as a leak.
std::mutex registryMutex;

std::vector<void*>& chunks() {
    static std::vector<void*>* list = new std::vector<void*>();
    return *list;
}

std::vector<void*>& slotArrays() {
    static std::vector<void*>* list = new std::vector<void*>();
    return *list;
}

char* newChunk() {
    void* chunk = std::malloc(CHUNK);
    if (!chunk) throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(registryMutex);
    chunks().push_back(chunk);
    return static_cast<char*>(chunk);
}

// Doubles the slot array of stack; false (and nothing changed) when memory
// or the registry cannot take it, which deallocate must survive.
[[gnu::noinline]] bool growSlots(FreeStack& stack) noexcept {
    size_t capacity = stack.capacity ? stack.capacity * 2 : FIRST_SLOTS;
    auto* slots = static_cast<void**>(std::malloc(capacity * sizeof(void*)));
    if (!slots) return false;
    try {
        std::lock_guard<std::mutex> lock(registryMutex);
        std::vector<void*>& arrays = slotArrays();
        auto old = std::find(arrays.begin(), arrays.end(), static_cast<void*>(stack.slots));
        if (old != arrays.end()) {
            *old = slots;
        } else {
            arrays.push_back(slots);
        }
    } catch (...) {
        std::free(slots);
        return false;
    }
    if (stack.count) std::memcpy(slots, stack.slots, stack.count * sizeof(void*));
    std::free(stack.slots);
    stack.slots = slots;
    stack.capacity = capacity;
    return true;
}

// Plain data with constant initialisation: reaching it costs no guard.
thread_local Pools threadPools;

// Out of line, so the common case (a block from the free stack) stays a few
// instructions.
[[gnu::noinline]] void* allocateFresh(Pools& p, size_t cls) {
    size_t size = (cls + 1) * SmallPool::GRAIN;
    if (static_cast<size_t>(p.end - p.cursor) < size) {
        p.cursor = newChunk();
        p.end = p.cursor + CHUNK;
    }
    void* block = p.cursor;
    p.cursor += size;
    return block;
}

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
    Pools& p = threadPools;
    FreeStack& stack = p.free[cls];
    if (stack.count) [[likely]] {
        void* block = stack.slots[--stack.count];
        // The next allocation of this size is likely soon: start bringing
        // its block in now.
        if (stack.count) __builtin_prefetch(stack.slots[stack.count - 1], 1);
        return block;
    }
    if (FreeBlock* block = stack.overflow) {
        stack.overflow = block->next;
        return block;
    }
    return allocateFresh(p, cls);
}

void SmallPool::deallocate(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (bytes == 0) bytes = 1;
    if (!POOLED || bytes > MAX_BLOCK) {
        ::operator delete(block);
        return;
    }
    size_t cls = (bytes - 1) / GRAIN;
    FreeStack& stack = threadPools.free[cls];
    if (stack.count < stack.capacity || growSlots(stack)) [[likely]] {
        stack.slots[stack.count++] = block;
        return;
    }
    auto* node = static_cast<FreeBlock*>(block);
    node->next = stack.overflow;
    stack.overflow = node;
}

}  // namespace rt
