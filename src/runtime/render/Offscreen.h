#pragma once

#include <cstdint>

#include "runtime/render/CairoPtr.h"
#include "runtime/render/PixelRect.h"

namespace rt {

// A transparent ARGB32 buffer standing for one rectangle of device space:
// drawing into context() with device coordinates lands on the right pixels,
// and surface() painted with an identity matrix lands where it was drawn.
// Filters, colour transforms and cached objects are drawn into one, worked
// on as pixels, then composited.
//
// A rectangle above MAX_PIXELS, or one Cairo cannot allocate, gives an
// offscreen that is not valid(); the caller draws nothing for it.
class Offscreen {
public:
    static constexpr long long MAX_PIXELS = 8192LL * 8192;

    explicit Offscreen(const PixelRect& rect);

    bool valid() const { return context_ != nullptr; }
    const PixelRect& rect() const { return rect_; }
    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    // Hands the surface over (the context is dropped); the offscreen is then invalid.
    CairoSurfacePtr release();

    // Direct access for pixel work: flush before reading, markDirty after writing.
    uint8_t* pixels() const;
    int stride() const;
    void flush() const;
    void markDirty() const;

private:
    PixelRect rect_;
    CairoSurfacePtr surface_;
    CairoContextPtr context_;
};

}  // namespace rt
