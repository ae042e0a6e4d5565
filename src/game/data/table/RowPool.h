#pragma once

#include <cstddef>
#include <new>

// Free lists for the table classes' row objects, kept apart from the value
// pool of parsed replies. A login builds tens of thousands of rows into
// memory that is fresh to the process, where each general allocation takes
// the allocator's slow path; here a row costs a pop from a free list or a
// bump of the thread's chunk. Apart, because rows freed into the value
// pool's lists would scatter the blocks that the next parse takes in order.
// Blocks above MAX_BLOCK go to operator new; the pool's memory is kept for
// the life of the process.
class RowPool {
public:
    static constexpr size_t GRAIN = 16;
    static constexpr size_t MAX_BLOCK = 512;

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
        ::operator delete(block);
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer every row goes to the general allocator, so
    // misuse of a freed row is caught instead of hidden in a free list.
    static constexpr bool POOLED = false;
#else
    static constexpr bool POOLED = true;
#endif

    struct FreeBlock {
        FreeBlock* next;
    };
    static void* allocateElsewhere(size_t bytes);

    static constinit thread_local FreeBlock* freeLists[MAX_BLOCK / GRAIN];
};

// A standard allocator over RowPool, for allocate_shared.
template <typename T>
struct RowAllocator {
    using value_type = T;
    RowAllocator() noexcept = default;
    template <typename U>
    RowAllocator(const RowAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(RowPool::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { RowPool::deallocate(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const RowAllocator<U>&) const noexcept {
        return true;
    }
};
