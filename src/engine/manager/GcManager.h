#pragma once

#include "runtime/loop/Listener.h"

// The staged memory release: the higher the level, the more caches are let
// go of. The big loading screen runs it each time it hides (level 2 unless
// the caller asks otherwise), when nothing on screen is being built.
//
//     level 1: the heap hands freed memory back to the system
//     level 2: also empty hub records and textures nobody uses
//     level 3: also every object pool
//     level 4: also the icon cache
//
// Level 0 does nothing; levels above 4 act as 4. The caches go first and the
// heap is trimmed last, so what they let go of is handed back too.
class GcManager {
public:
    static constexpr int MAX_LEVEL = 4;

    static void gc(int lv = 0);

    // The icon cache's release; the icon loader registers it when it starts.
    static inline rt::Task iconGc;
    // The full collection; trimming the heap while empty. Tests set it to
    // see when it runs.
    static inline rt::Task collector;

private:
    static void trimHeap();
};
