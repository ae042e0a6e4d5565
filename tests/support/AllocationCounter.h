#pragma once

// Counts every heap allocation of the program, so a test or benchmark can show
// that a per-frame path allocates nothing. It replaces the global operator
// new and delete, so exactly one source file of a program includes it (a
// second is a link error, not a silent miscount).
//
//     long before = tovan::test::allocations;
//     runFrame();
//     EXPECT_EQ(tovan::test::allocations, before);

#include <atomic>
#include <cstdlib>
#include <new>

namespace tovan::test {
inline std::atomic<long> allocations{0};
}

// The replacements hand out malloc() memory and free it with free(); GCC
// cannot see that pairing through an inlined container delete and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Not inlined, so the compiler does not pair a replaced new with free().
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++tovan::test::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++tovan::test::allocations;
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

// Over-aligned objects (the GPU scene's nodes begin on a cache line) are
// counted alike; aligned_alloc wants a whole number of alignments.
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align,
                                     const std::nothrow_t&) noexcept {
    ++tovan::test::allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size ? size + a - 1 : a) / a * a);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = operator new(size, align, std::nothrow)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t align,
                                       const std::nothrow_t& tag) noexcept {
    return operator new(size, align, tag);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
