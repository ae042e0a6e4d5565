#pragma once

#include "runtime/display/AreaSet.h"
#include "runtime/render/PixelRect.h"

namespace rt {

// Device areas apart from each other, as the renderer redraws them.
using PixelAreas = AreaSet<PixelRect, REDRAW_AREAS>;

// What one frame (or one offscreen drawing) cost, for tests and tools: the
// device areas redrawn (regions) and how many objects drew their art into
// them.
struct RenderStats {
    PixelAreas regions;
    // The box around all the areas redrawn.
    PixelRect region() const { return regions.bounds(); }
    int objectsDrawn = 0;
    int cacheHits = 0;
    int cacheStores = 0;
};

}  // namespace rt
