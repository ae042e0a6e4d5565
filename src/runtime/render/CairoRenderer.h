#pragma once

#include <cstdint>
#include <vector>

#include "runtime/render/BitmapCache.h"
#include "runtime/render/CairoPtr.h"
#include "runtime/render/RenderStats.h"
#include "runtime/zip/Image.h"

namespace rt {

class Stage;

// The software renderer of the 2D display tree: it keeps the stage's ARGB32
// surface (premultiplied, transparent where nothing is drawn, stage size
// times the device scale) and brings it up to date once per display frame.
//
// renderFrame() redraws only what changed since the last frame: each of the
// stage's dirty areas (where changed objects were and where they are now, a
// few rectangles apart), grown to whole device pixels and cut to the surface,
// is cleared and the tree drawn again under its clip. A frame in which nothing changed draws nothing. A
// new stage size or device scale redraws everything.
//
// The window layer calls renderFrame() after the stage's frame and
// composites surface() over the GPU scene; tests and tools take snapshot().
// Making a renderer also installs the BitmapData.draw hook (BitmapDraw).
//
// Holds a reference to the stage, which must outlive it.
class CairoRenderer {
public:
    // Surfaces are cut to this many device pixels per side.
    static constexpr int MAX_SIDE = 8192;

    explicit CairoRenderer(Stage& stage, double deviceScale = 1);
    ~CairoRenderer();
    CairoRenderer(const CairoRenderer&) = delete;
    CairoRenderer& operator=(const CairoRenderer&) = delete;

    double deviceScale() const { return deviceScale_; }
    // Scales at or below 0 (or not finite) are refused.
    void setDeviceScale(double scale);

    // Draws what changed; the stats say where and how much.
    const RenderStats& renderFrame();
    // The next frame redraws the whole surface.
    void invalidateAll() { redrawAll_ = true; }
    const RenderStats& lastFrame() const { return stats_; }

    // Device pixels; 0 by 0 for a stage without area.
    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_.get(); }
    const uint8_t* pixels() const;
    int stride() const;

    // The stage as it is now (pending changes drawn first), straight-alpha BGRA.
    Image snapshot();
    // The same as PNG bytes; empty for a stage without area.
    std::vector<uint8_t> snapshotPng();

    size_t cachedObjects() const { return cache_.size(); }

private:
    void fitSurface();

    Stage& stage_;
    double deviceScale_;
    int width_ = 0;
    int height_ = 0;
    CairoSurfacePtr surface_;
    bool redrawAll_ = true;
    BitmapCache cache_;
    RenderStats stats_;
};

}  // namespace rt
