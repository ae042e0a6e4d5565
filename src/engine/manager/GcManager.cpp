#include "engine/manager/GcManager.h"

#include <malloc.h>

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/manager/PoolManager.h"

void GcManager::gc(int lv) {
    if (lv <= 0) return;
    if (lv > MAX_LEVEL) lv = MAX_LEVEL;
    if (lv >= 2) {
        EventManager::gc();
        TextureManager::gc();
    }
    if (lv >= 3) PoolManager::gc();
    if (lv >= 4) iconGc.invoke();
    if (!collector.invoke()) trimHeap();
}

void GcManager::trimHeap() {
    // Memory C++ frees goes back to the allocator, not to the system; the
    // trim is what a collector's full pass would give the device back.
    malloc_trim(0);
}
