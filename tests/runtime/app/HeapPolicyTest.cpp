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

TEST(HeapPolicyTest, LargeBlocksAreMappedAndGivenBackAfterALargerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for the C library's, which the policy tunes";
#endif
    ASSERT_TRUE(rt::HeapPolicy::apply());
    // A decoded full-screen image, let go.
    std::free(kept(std::malloc(8 << 20)));

    const size_t before = mappedBlocks();
    void* block = kept(std::malloc(rt::HeapPolicy::MMAP_THRESHOLD * 2));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mappedBlocks(), before + 1) << "served from the heap, where its hole would stay";
    std::free(block);
    EXPECT_EQ(mappedBlocks(), before);
}

}  // namespace
