#pragma once

#include "runtime/display/AreaSet.h"
#include "runtime/display/DirtyRegion.h"
#include "runtime/render/PixelRect.h"

namespace rt {

// Device areas apart from each other, as the renderer redraws them.
using PixelAreas = AreaSet<PixelRect, DirtyRegion::MAX_AREAS>;

// What one frame (or one offscreen drawing) cost, for tests and tools: the
// device areas redrawn (regions, and region around them all) and how many
// objects drew their art into them.
struct RenderStats {
    PixelAreas regions;
    PixelRect region;
    int objectsDrawn = 0;
    int cacheHits = 0;
    int cacheStores = 0;
};

}  // namespace rt
