// The allocator keeps large blocks in their own mappings, even after a larger
// one was freed (which by default raises its threshold for good).
#include "runtime/app/HeapPolicy.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

namespace {

// Keeps the compiler from pairing a malloc with its free and dropping both.
void* kept(void* block) {
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

size_t mappedBlocks() {
    return mallinfo2().hblks;
}

// True when a block above the threshold gets a mapping of its own, even
// after a larger one was freed, and gives it back when freed.
bool largeBlocksAreMapped() {
    if (!rt::HeapPolicy::apply()) return false;
    // A decoded full-screen image, let go.
    std::free(kept(std::malloc(8 << 20)));

    const size_t before = mappedBlocks();
    void* block = kept(std::malloc(rt::HeapPolicy::MMAP_THRESHOLD * 2));
    const bool mapped = block && mappedBlocks() == before + 1;
    std::free(block);
    return mapped && mappedBlocks() == before;
}

TEST(HeapPolicyTest, LargeBlocksAreMappedAndGivenBackAfterALargerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for the C library's, which the policy tunes";
#endif
    // In a new process: the allocator cuts a block from any free hole of
    // the heap that holds it, whatever the threshold, and the cases before
    // this one in its program leave such holes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(largeBlocksAreMapped() ? 0 : 1), ::testing::ExitedWithCode(0), "")
        << "served from the heap, where its hole would stay";
}

}  // namespace
