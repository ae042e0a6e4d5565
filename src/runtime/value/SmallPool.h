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

    static void* allocate(size_t bytes);
    static void deallocate(void* block, size_t bytes) noexcept;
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
