#pragma once

#include "runtime/loop/Listener.h"
#include "runtime/value/SmallPool.h"

// One registration on the hub: a node of the live or the pending list of its
// type. A node removed while a dispatch runs keeps its `next` link as it was
// at removal and is marked removed, so a walk standing on it can go on; the
// hub frees such nodes once no dispatch runs.
struct EventChild {
    // The walk reads next, removed and the start of self for every node, so
    // they sit together at the front.
    EventChild* next = nullptr;
    bool removed = false;
    rt::Callback self;
    EventChild* prev = nullptr;

    // Nodes come from the small-block pool, so a type's nodes tend to lie
    // close together and a walk stays in few cache lines.
    static void* operator new(size_t size) { return rt::SmallPool::allocate(size); }
    static void operator delete(void* block, size_t size) noexcept { rt::SmallPool::deallocate(block, size); }
};
