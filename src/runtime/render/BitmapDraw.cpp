/*
 * Wraps the bitmap's own pixel memory in a Cairo image surface and lets DisplayPainter draw over
 * it, so the result lands in place and nothing is copied back. install() registers draw() as the
 * hook through which BitmapData reaches the renderer.
 */
#include "runtime/render/BitmapDraw.h"

#include "runtime/display/BitmapData.h"
#include "runtime/render/CairoPtr.h"
#include "runtime/render/DisplayPainter.h"

namespace rt {

void BitmapDraw::install() {
    BitmapData::setDrawHook(&BitmapDraw::draw);
}

bool BitmapDraw::draw(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
    if (target.empty()) return false;
    const int w = target.width(), h = target.height();
    auto* bytes = reinterpret_cast<unsigned char*>(target.mutablePixels());
    CairoSurfacePtr surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, w, h, w * 4));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    CairoContextPtr cr(cairo_create(surface.get()));
    // The context still has its identity matrix here, so the clip counts in target pixels and
    // `matrix` does not move it.
    if (clipRect) {
        cairo_rectangle(cr.get(), clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr.get());
    }
    PaintOptions options;
    options.smoothing = smoothing;
    // By this pointer paintBitmap() notices that a source bitmap is also the target.
    options.target = &target;
    options.extent = PixelRect(0, 0, w, h);
    DisplayPainter(cr.get(), options).paintSource(source, matrix, colorTransform.value_or(ColorTransform()));
    bool ok = cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
    cr.reset();
    cairo_surface_flush(surface.get());
    if (!target.transparent()) {
        // Antialiased edges over an opaque bitmap can round an alpha below 255.
        uint32_t* p = target.mutablePixels();
        for (size_t i = 0, n = size_t(w) * h; i < n; ++i) p[i] |= 0xFF000000;
    }
    return ok;
}

}  // namespace rt
