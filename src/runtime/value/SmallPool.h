#pragma once

#include "runtime/value/BlockPool.h"

namespace rt {

// The pool of the small blocks that dynamic values are made of (array and
// object bodies, their element storage, long strings). Parsing a large reply
// makes tens of thousands of them and frees them all soon after.
using SmallPool = BlockPool<struct ValueBlocks, 1024>;

// A standard allocator over SmallPool, for containers and allocate_shared.
template <typename T>
using PoolAllocator = BlockAllocator<T, SmallPool>;

}  // namespace rt
