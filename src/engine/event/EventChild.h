#pragma once

#include "runtime/loop/Listener.h"

// One registration on the hub: a node of the live or the pending list of its
// type. A node removed while a dispatch runs keeps its `next` link as it was
// at removal and is marked removed, so a walk standing on it can go on; the
// hub frees such nodes once no dispatch runs.
struct EventChild {
    EventChild* prev = nullptr;
    EventChild* next = nullptr;
    rt::Callback self;
    bool removed = false;
};
