#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Counts every global operator new of the program, so a benchmark can report
// how many allocations its loop made instead of claiming none. Include it in
// exactly one file of a benchmark program: it replaces the global operators.
namespace allocation_counter {

inline std::atomic<size_t> count{0};

}  // namespace allocation_counter

void* operator new(size_t size) {
    allocation_counter::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
