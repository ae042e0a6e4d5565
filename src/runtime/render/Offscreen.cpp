/*
 * Sets up a Cairo image surface for one device rectangle and gives access to its pixels. The
 * surface and context are stored only after both were created without error, so a failure leaves
 * neither, with null pixels and a stride of 0.
 */
#include "runtime/render/Offscreen.h"

namespace rt {

Offscreen::Offscreen(const PixelRect& rect) : rect_(rect) {
    if (rect.empty() || rect.area() > MAX_PIXELS) return;
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rect.width, rect.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
    // For a rectangle starting at x 100, drawing at device x 105 lands in column 5.
    cairo_surface_set_device_offset(surface.get(), -rect.x, -rect.y);
    CairoContextPtr context(cairo_create(surface.get()));
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return;
    surface_ = std::move(surface);
    context_ = std::move(context);
}

CairoSurfacePtr Offscreen::release() {
    context_.reset();
    if (surface_) cairo_surface_flush(surface_.get());
    return std::move(surface_);
}

uint8_t* Offscreen::pixels() const {
    return surface_ ? cairo_image_surface_get_data(surface_.get()) : nullptr;
}

int Offscreen::stride() const {
    return surface_ ? cairo_image_surface_get_stride(surface_.get()) : 0;
}

void Offscreen::flush() const {
    if (surface_) cairo_surface_flush(surface_.get());
}

void Offscreen::markDirty() const {
    if (surface_) cairo_surface_mark_dirty(surface_.get());
}

}  // namespace rt
