#pragma once

#include "runtime/render/PixelRect.h"

namespace rt {

class BitmapCache;
class BitmapData;
struct RenderStats;

// How a DisplayPainter draws, shared by the painters of nested offscreen layers.
struct PaintOptions {
    // Device pixels per stage pixel: filter sizes and pixel snapping follow it.
    double deviceScale = 1;
    // Every bitmap smoothed, whatever its own setting (BitmapData.draw's flag).
    bool smoothing = false;
    // The bitmap being drawn into, which a Bitmap showing it must not read in place.
    const BitmapData* target = nullptr;
    // Where cacheAsBitmap objects keep their pixels; without one they are drawn afresh.
    BitmapCache* cache = nullptr;
    // The whole target in device pixels: kept pixels cover at most this (and filter margins).
    PixelRect extent;
    RenderStats* stats = nullptr;
};

}  // namespace rt
