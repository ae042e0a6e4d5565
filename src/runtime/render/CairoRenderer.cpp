/*
 * Keeps one image surface in step with the stage by redrawing parts of it. renderFrame() first
 * fits the surface to the stage, then turns dirty areas into device regions and clears and
 * repaints the tree under each region's clip. The redrawAll_ flag overrides the dirty areas; a new
 * size, a new scale or a failed frame sets it. Cached layers live across frames and are dropped
 * when the scale or the surface changes.
 */
#include "runtime/render/CairoRenderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Stage.h"
#include "runtime/render/BitmapDraw.h"
#include "runtime/render/DisplayPainter.h"
#include "runtime/render/RenderLog.h"
#include "runtime/render/SurfacePixels.h"
#include "runtime/zip/Png.h"

namespace rt {

namespace {

int deviceSide(double stageSide, double scale) {
    // The small subtraction keeps floating-point noise from adding a pixel: 100 * 1.1 comes out
    // just above 110 and must give 110, not 111.
    double side = std::ceil(stageSide * scale - 1e-9);
    // Written as a negation so that NaN ends up here too.
    if (!(side > 0)) return 0;
    return static_cast<int>(std::min(side, double(CairoRenderer::MAX_SIDE)));
}

}  // namespace

CairoRenderer::CairoRenderer(Stage& stage, double deviceScale)
    : stage_(stage), deviceScale_(std::isfinite(deviceScale) && deviceScale > 0 ? deviceScale : 1) {
    BitmapDraw::install();
    fitSurface();
}

CairoRenderer::~CairoRenderer() = default;

void CairoRenderer::setDeviceScale(double scale) {
    if (!std::isfinite(scale) || scale <= 0 || scale == deviceScale_) return;
    deviceScale_ = scale;
    cache_.clear();
    redrawAll_ = true;
}

const RenderStats& CairoRenderer::renderFrame() {
    stats_ = {};
    fitSurface();
    if (!redrawAll_ && !stage_.hasChanges()) return stats_;
    const PixelRect whole(0, 0, width_, height_);
    PixelAreas regions;
    if (redrawAll_) {
        regions.add(whole);
    } else {
        for (const Rectangle& dirty : stage_.dirtyAreas()) {
            // At scale 1.5 an area from x 10 to 15 covers 15 to 22.5 in device pixels, which
            // becomes 15 to 23 and, with the extra pixel, 14 to 24.
            Rectangle device(dirty.x * deviceScale_, dirty.y * deviceScale_, dirty.width * deviceScale_,
                             dirty.height * deviceScale_);
            // A pixel more on each side takes in the antialiasing of edges on the bounds.
            regions.add(PixelRect::around(device).inflated(1).intersection(whole));
        }
    }
    stage_.markRendered();
    redrawAll_ = false;
    cache_.sweep(stage_);
    if (regions.empty() || !surface_) return stats_;

    CairoContextPtr cr(cairo_create(surface_.get()));
    PaintOptions options;
    options.deviceScale = deviceScale_;
    options.cache = &cache_;
    options.extent = whole;
    options.stats = &stats_;
    // One pass of the tree a region, each under its own clip, so what lies
    // between the regions is passed over rather than drawn and clipped away.
    for (const PixelRect& region : regions) {
        cairo_save(cr.get());
        cairo_rectangle(cr.get(), region.x, region.y, region.width, region.height);
        cairo_clip(cr.get());
        // The region is emptied before the tree is drawn, otherwise translucent objects would
        // build up over their old pixels. It also lets regions overlap, since the later pass
        // starts from nothing.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr.get());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
        DisplayPainter painter(cr.get(), options);
        painter.paint(stage_, Matrix(deviceScale_, 0, 0, deviceScale_, 0, 0));
        cairo_restore(cr.get());
    }
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        RenderLog::once("frame", std::string("a frame failed to draw: ") +
                                     cairo_status_to_string(cairo_status(cr.get())));
        // The stage is already marked rendered, so a full redraw next frame is what brings the
        // lost regions back.
        redrawAll_ = true;
    }
    cr.reset();
    cairo_surface_flush(surface_.get());
    stats_.regions = regions;
    return stats_;
}

const uint8_t* CairoRenderer::pixels() const {
    return surface_ ? cairo_image_surface_get_data(surface_.get()) : nullptr;
}

int CairoRenderer::stride() const {
    return surface_ ? cairo_image_surface_get_stride(surface_.get()) : 0;
}

Image CairoRenderer::snapshot() {
    renderFrame();
    return SurfacePixels::toImage(pixels(), width_, height_, stride());
}

std::vector<uint8_t> CairoRenderer::snapshotPng() {
    Image image = snapshot();
    if (image.width == 0) return {};
    return Png::encode(image);
}

void CairoRenderer::fitSurface() {
    int w = deviceSide(stage_.stageWidth(), deviceScale_);
    int h = deviceSide(stage_.stageHeight(), deviceScale_);
    if (surface_ && w == width_ && h == height_) return;
    surface_.reset();
    cache_.clear();
    redrawAll_ = true;
    // One side without length makes both 0, so testing width_ alone is enough below.
    width_ = w > 0 && h > 0 ? w : 0;
    height_ = w > 0 && h > 0 ? h : 0;
    if (width_ == 0) return;
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        RenderLog::once("surface", "the stage surface could not be made");
        // With no surface held, the size check at the top cannot return early, so the next frame
        // tries again.
        surface_.reset();
        width_ = height_ = 0;
    }
}

}  // namespace rt
