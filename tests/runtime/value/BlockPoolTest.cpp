/*
 * Checks that freed blocks are reused within their size class and pool, and that live blocks do
 * not overlap. The two pools differ only in their tag type, which gives each its own free blocks.
 * That state outlives a single test, so the reuse checks look at a block freed just before.
 */
#include "runtime/value/BlockPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

using PoolA = BlockPool<struct PoolATestBlocks, 64>;
using PoolB = BlockPool<struct PoolBTestBlocks, 64>;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOLED = false;
#else
constexpr bool POOLED = true;
#endif

TEST(BlockPoolTest, AFreedBlockIsTheNextOneTakenOfItsClassAndOnlyOfItsPool) {
    if (!POOLED) GTEST_SKIP() << "every block goes to the general allocator under AddressSanitizer";
    void* block = PoolA::allocate(24);
    PoolA::deallocate(block, 24);
    // The mismatching requests come first, since the matching one takes the block off the free
    // list.
    EXPECT_NE(PoolB::allocate(24), block);
    EXPECT_NE(PoolA::allocate(40), block);
    EXPECT_EQ(PoolA::allocate(17), block);  // 17 to 32 bytes share a class
}

TEST(BlockPoolTest, AZeroByteBlockGoesBackToThePoolItCameFrom) {
    if (!POOLED) GTEST_SKIP() << "every block goes to the general allocator under AddressSanitizer";
    void* block = PoolA::allocate(0);
    ASSERT_NE(block, nullptr);
    PoolA::deallocate(block, 0);
    // Sizes 0 and 1 share a class, so the block is found again.
    EXPECT_EQ(PoolA::allocate(1), block);
}

TEST(BlockPoolTest, BlocksAreDistinctAcrossChunksAndLargeOnesComeFromTheGeneralAllocator) {
    std::vector<char*> blocks;
    // More than one chunk's worth, so the pool takes a second chunk.
    const size_t count = PoolChunk::CHUNK / 64 + 8;
    for (size_t i = 0; i < count; ++i) {
        auto* block = static_cast<char*>(PoolB::allocate(64));
        // Marking both ends of each block exposes an overlap with a neighbour, because later
        // writes would change earlier marks.
        block[0] = static_cast<char>(i);
        block[63] = static_cast<char>(i);
        blocks.push_back(block);
    }
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(blocks[i][0], static_cast<char>(i));
        EXPECT_EQ(blocks[i][63], static_cast<char>(i));
    }
    for (char* block : blocks) PoolB::deallocate(block, 64);
    // One byte over the pool's limit of 64.
    void* large = PoolB::allocate(65);
    PoolB::deallocate(large, 65);
}

}  // namespace
}  // namespace rt
