#pragma once

#include <cstddef>
#include <new>

namespace rt {

// Free lists for the small blocks that dynamic values are made of (array and
// object bodies, their element storage, long strings). Parsing a large reply
// makes tens of thousands of them and frees them all soon after; taking them
// from per-thread free lists in 16-byte classes is several times cheaper than
// the general allocator. Blocks above MAX_BLOCK go to operator new. Memory of
// the pools is kept for the life of the process.
class SmallPool {
public:
    static constexpr size_t GRAIN = 16;
    static constexpr size_t MAX_BLOCK = 1024;

    // The common cases, a block from or back to the thread's free list, are
    // inline: a parse takes and gives back tens of thousands of blocks, and a
    // call for each would cost about as much as the work.
    static void* allocate(size_t bytes) {
        if (POOLED && bytes - 1 < MAX_BLOCK) {
            FreeBlock*& head = freeLists[(bytes - 1) / GRAIN];
            if (FreeBlock* block = head) {
                head = block->next;
                return block;
            }
        }
        return allocateElsewhere(bytes);
    }
    static void deallocate(void* block, size_t bytes) noexcept {
        if (POOLED && block && bytes - 1 < MAX_BLOCK) {
            FreeBlock*& head = freeLists[(bytes - 1) / GRAIN];
            auto* node = static_cast<FreeBlock*>(block);
            node->next = head;
            head = node;
            return;
        }
        deallocateElsewhere(block, bytes);
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer every block goes to the general allocator, so
    // misuse of a freed value is caught instead of hidden in a free list.
    static constexpr bool POOLED = false;
#else
    static constexpr bool POOLED = true;
#endif

    struct FreeBlock {
        FreeBlock* next;
    };
    // A new block from the thread's chunk, or operator new for large ones.
    static void* allocateElsewhere(size_t bytes);
    static void deallocateElsewhere(void* block, size_t bytes) noexcept;

    // Plain data with constant initialisation: reaching it costs no guard.
    static constinit thread_local FreeBlock* freeLists[MAX_BLOCK / GRAIN];
};

// A standard allocator over SmallPool, for containers and allocate_shared.
template <typename T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(SmallPool::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { SmallPool::deallocate(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace rt
