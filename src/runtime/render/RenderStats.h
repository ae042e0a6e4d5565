#pragma once

#include "runtime/render/PixelRect.h"

namespace rt {

// What one frame (or one offscreen drawing) cost, for tests and tools: the
// device area redrawn and how many objects drew their art into it.
struct RenderStats {
    PixelRect region;
    int objectsDrawn = 0;
    int cacheHits = 0;
    int cacheStores = 0;
};

}  // namespace rt
