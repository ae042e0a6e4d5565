#pragma once

#include <cstddef>
#include <new>

#include "runtime/value/PoolChunk.h"

namespace rt {

// Per-thread free lists of small blocks in 16-byte classes, for objects made
// and freed by the tens of thousands (parsed values, table rows): a block
// costs a pop from a free list or a bump of the thread's chunk, several times
// cheaper than the general allocator. Blocks above MaxBlock go to operator
// new. Kind names the pool: each kind has lists and chunks of its own, so
// one kind's freed blocks never scatter the order in which another's are
// taken again.
template <typename Kind, size_t MaxBlock>
class BlockPool {
public:
    static constexpr size_t GRAIN = 16;
    static constexpr size_t MAX_BLOCK = MaxBlock;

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
    // misuse of a freed block is caught instead of hidden in a free list.
    static constexpr bool POOLED = false;
#else
    static constexpr bool POOLED = true;
#endif

    struct FreeBlock {
        FreeBlock* next;
    };

    // A new block from the thread's chunk, or operator new for large ones.
    // A zero-byte block is taken and given back as a one-byte one.
    [[gnu::noinline]] static void* allocateElsewhere(size_t bytes) {
        if (bytes == 0) return allocate(1);
        if (!POOLED || bytes > MAX_BLOCK) return ::operator new(bytes);
        return chunk.take(((bytes - 1) / GRAIN + 1) * GRAIN);
    }
    [[gnu::noinline]] static void deallocateElsewhere(void* block, size_t bytes) noexcept {
        if (!block) return;
        if (bytes == 0) return deallocate(block, 1);
        ::operator delete(block);
    }

    // Plain data with constant initialisation: reaching it costs no guard.
    static inline constinit thread_local FreeBlock* freeLists[MAX_BLOCK / GRAIN] = {};
    static inline constinit thread_local PoolChunk chunk = {};
};

// A standard allocator over a BlockPool, for containers and allocate_shared.
template <typename T, typename Pool>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() noexcept = default;
    template <typename U>
    BlockAllocator(const BlockAllocator<U, Pool>&) noexcept {}

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(Pool::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { Pool::deallocate(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const BlockAllocator<U, Pool>&) const noexcept {
        return true;
    }
};

}  // namespace rt
