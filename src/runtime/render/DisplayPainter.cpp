/*
 * Walks a display tree and composites it into a Cairo context. paint() and paintSource() both lead
 * to place(), which chooses between drawing directly, a Cairo group and an offscreen buffer made
 * by paintLayer(). Apart from a lone bitmap, which goes straight to paintArt(), the routes meet in
 * paintContent(), which draws the object's art and calls paint() for its children, handing the
 * concatenated matrix down. renderLayer() runs a second painter with the same options over its
 * buffer, so nested objects share the cache and the stats. Code that sets a matrix has to put the
 * identity back, because clips and bounds are read as device pixels.
 */
#include "runtime/render/DisplayPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FilterEffects.h"
#include "runtime/display/Graphics.h"
#include "runtime/render/BitmapCache.h"
#include "runtime/render/CairoMatrix.h"
#include "runtime/render/GraphicsPainter.h"
#include "runtime/render/MaskPainter.h"
#include "runtime/render/Offscreen.h"
#include "runtime/render/RenderLog.h"
#include "runtime/render/RenderStats.h"
#include "runtime/render/SurfacePixels.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFieldPainter.h"

namespace rt {

namespace {

// An alpha offset can make an object visible even when its multiplier is 0, so both are tested.
bool shows(const ColorTransform& t) {
    return t.alphaMultiplier > 0 || t.alphaOffset > 0;
}

// Anything a plain alpha cannot do: the colour has to be changed pixel by pixel.
bool colourWork(const ColorTransform& t) {
    return t.redMultiplier != 1 || t.greenMultiplier != 1 || t.blueMultiplier != 1 || t.redOffset != 0 ||
           t.greenOffset != 0 || t.blueOffset != 0 || t.alphaOffset != 0;
}

// Negative values and NaN give 0, and 1.5 gives 1.
double unitAlpha(double a) {
    return a > 0 ? std::min(a, 1.0) : 0;
}

cairo_operator_t operatorFor(const std::string& mode) {
    if (mode == "normal" || mode == "layer") return CAIRO_OPERATOR_OVER;
    if (mode == "multiply") return CAIRO_OPERATOR_MULTIPLY;
    if (mode == "screen") return CAIRO_OPERATOR_SCREEN;
    if (mode == "lighten") return CAIRO_OPERATOR_LIGHTEN;
    if (mode == "darken") return CAIRO_OPERATOR_DARKEN;
    if (mode == "difference") return CAIRO_OPERATOR_DIFFERENCE;
    if (mode == "add") return CAIRO_OPERATOR_ADD;
    if (mode == "overlay") return CAIRO_OPERATOR_OVERLAY;
    if (mode == "hardlight") return CAIRO_OPERATOR_HARD_LIGHT;
    // The mode is a free string, so its name is cut to 40 characters for both the log key and the
    // message.
    RenderLog::once("blend " + mode.substr(0, 40),
                    "blend mode \"" + mode.substr(0, 40) + "\" is drawn as normal");
    return CAIRO_OPERATOR_OVER;
}

// How far the filters reach beyond the bounds, in whole pixels on every side.
int reachOf(const Rectangle& bounds, const Rectangle& filtered) {
    if (bounds.isEmpty() || filtered.isEmpty()) return 0;
    // The widest of the four margins is used for every side: bounds from 10 to 50 that filters
    // widen to 4 to 58 have margins of 6 and 8, so the reach is 8. The 0.0 covers filtered bounds
    // that lie inside the plain ones.
    double reach = std::max({bounds.x - filtered.x, bounds.y - filtered.y, filtered.right() - bounds.right(),
                             filtered.bottom() - bounds.bottom(), 0.0});
    return static_cast<int>(std::min(std::ceil(reach), double(DisplayPainter::MAX_REACH)));
}

}  // namespace

void DisplayPainter::paint(const DisplayObject& object, const Matrix& parentToDevice) {
    // An object that serves as another's mask is not drawn in its own place; it only takes effect
    // through MaskPainter.
    if (!object.visible() || object.maskedObject() || !shows(object.colorTransform())) return;
    Look look{object.colorTransform(), operatorFor(object.blendMode()), object.blendMode() == "layer"};
    place(object, object.contentToParent().then(parentToDevice), look);
}

void DisplayPainter::paintSource(const DisplayObject& object, const Matrix& contentToDevice,
                                 const ColorTransform& color) {
    if (!shows(color)) return;
    // The remaining Look fields keep their defaults, so the source is drawn with OVER and no
    // forced group.
    place(object, contentToDevice, Look{color});
}

void DisplayPainter::place(const DisplayObject& object, const Matrix& toDevice, const Look& look) {
    // Skipping the object here, with its whole subtree, keeps the context out of an error state
    // that would lose the rest of the frame.
    if (!CairoMatrix::usable(toDevice)) return;
    const bool caching = object.cacheAsBitmap() && options_.cache;
    const bool pixelWork = !object.filters().empty() || caching || colourWork(look.color);
    // Objects with pixel work are not culled here, because culled() leaves out the object's own
    // filters: a shadow may reach into the clip when the object does not. paintLayer() makes its
    // own test with the filters included.
    if (!pixelWork && culled(object, toDevice)) return;
    cairo_save(cr_);
    CairoPatternPtr mask;
    // The mask either becomes a clip on the context, which lasts until the restore below, or a
    // pattern in `mask` for composite() to use. When apply() returns false nothing of the object
    // is drawn.
    if (object.mask() && !MaskPainter::apply(cr_, object, toDevice, mask)) {
        cairo_restore(cr_);
        return;
    }
    const double alpha = unitAlpha(look.color.alphaMultiplier);
    // The direct route for bitmaps calls paintArt(), which knows nothing of scroll windows, so a
    // bitmap that has one must go through paintContent().
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    if (pixelWork) {
        paintLayer(object, toDevice, look, mask.get());
    } else if (bitmap && !mask && look.op == CAIRO_OPERATOR_OVER && !object.scrollRect()) {
        // One picture needs no group for its alpha.
        paintArt(object, toDevice, alpha);
    } else if (alpha < 1 || mask || look.op != CAIRO_OPERATOR_OVER || look.layer) {
        // The group is what makes alpha apply to the object as a whole. Two opaque children faded
        // to 0.5 one by one would cover 0.75 where they overlap; drawn in a group and faded once,
        // they cover 0.5 everywhere.
        cairo_push_group(cr_);
        paintContent(object, toDevice);
        cairo_pop_group_to_source(cr_);
        composite(look.op, mask.get(), alpha);
    } else {
        paintContent(object, toDevice);
    }
    cairo_restore(cr_);
}

// Draws the object into a buffer of its own, applies filters and colour there as pixels, and
// composites the result. The buffer is new each time unless the object is cached, in which case a
// kept one is reused or a larger one is made and stored.
void DisplayPainter::paintLayer(const DisplayObject& object, const Matrix& toDevice, const Look& look,
                                cairo_pattern_t* mask) {
    const std::vector<BitmapFilter> filters = deviceFilters(object.filters(), options_.deviceScale);
    const Rectangle bounds = drawnBounds(object, toDevice, options_.deviceScale);
    const Rectangle filtered = FilterEffects::expandBounds(bounds, filters);
    const int reach = reachOf(bounds, filtered);
    const PixelRect whole = PixelRect::around(filtered).inflated(1);
    // A blur reads pixels up to its reach beyond what it writes.
    const PixelRect need = whole.intersection(clipRect().inflated(reach));
    if (need.empty()) return;

    // Holds the buffer only when this call owns it. On the cache route `pixels` is borrowed and
    // `owned` stays null until a colour transform makes a copy.
    CairoSurfacePtr owned;
    cairo_surface_t* pixels = nullptr;
    int dx = 0, dy = 0;
    if (object.cacheAsBitmap() && options_.cache) {
        BitmapCache::Hit hit = options_.cache->find(object, toDevice, need);
        if (hit.surface) {
            pixels = hit.surface;
            // The kept pixels were drawn for an earlier position, so they are used as a source
            // shifted by this offset.
            dx = hit.dx, dy = hit.dy;
            if (options_.stats) ++options_.stats->cacheHits;
        } else {
            // All of it that can show anywhere on the target, so that moves within it keep it.
            const PixelRect keep = whole.intersection(options_.extent.inflated(reach + 1));
            // With an 800 by 600 extent and a reach of 8, `keep` can run from -9 to 809 across:
            // wider than the current clip needs, so that later regions and small moves also find
            // their pixels.
            CairoSurfacePtr drawn = renderLayer(object, toDevice, keep, filters);
            if (!drawn) return;
            // Taken before the move, which leaves `drawn` empty. The cache has to hold on to the
            // surface until the composite below is done.
            pixels = drawn.get();
            options_.cache->store(object, toDevice, keep, std::move(drawn));
            if (options_.stats) ++options_.stats->cacheStores;
        }
    } else {
        owned = renderLayer(object, toDevice, need, filters);
        if (!owned) return;
        pixels = owned.get();
    }

    double alpha = unitAlpha(look.color.alphaMultiplier);
    if (colourWork(look.color)) {
        // Kept pixels stay as drawn; the colour goes on a copy.
        Offscreen tinted(need);
        if (!tinted.valid()) return;
        cairo_set_source_surface(tinted.context(), pixels, dx, dy);
        cairo_paint(tinted.context());
        tinted.flush();
        SurfacePixels::applyColorTransform(tinted.pixels(), need.width, need.height, tinted.stride(),
                                           look.color);
        tinted.markDirty();
        owned = tinted.release();
        pixels = owned.get();
        // The shift is already part of the copy, so it must not be applied a second time.
        dx = dy = 0;
        // applyColorTransform() was given the whole transform, alpha multiplier included. Fading
        // again would turn an alpha of 0.5 into 0.25.
        alpha = 1;
    }
    cairo_set_source_surface(cr_, pixels, dx, dy);
    composite(look.op, mask, alpha);
    // The source must not hold on to a buffer the cache may drop.
    cairo_set_source_rgb(cr_, 0, 0, 0);
}

// Returns the object's content with the filters applied, without its mask, alpha or blend mode,
// which belong to the composite step. That is why a cached buffer survives changes to them. Null
// means nothing could be drawn; an empty rect does so without a log entry.
CairoSurfacePtr DisplayPainter::renderLayer(const DisplayObject& object, const Matrix& toDevice,
                                            const PixelRect& rect,
                                            const std::vector<BitmapFilter>& filters) const {
    Offscreen layer(rect);
    if (!layer.valid()) {
        if (!rect.empty())
            RenderLog::once("layer", "an offscreen layer could not be made; the object is not drawn");
        return nullptr;
    }
    // The inner painter takes its clip from the layer's context, so children are culled against
    // `rect` and not against the region being redrawn. Otherwise cached pixels would have holes
    // outside that region.
    DisplayPainter inner(layer.context(), options_);
    inner.paintContent(object, toDevice);
    if (!filters.empty()) {
        // The pixels are about to be changed behind Cairo's back: pending drawing has to be
        // flushed first and the surface marked dirty afterwards. Each filter works on the result
        // of the one before it, so their order matters.
        layer.flush();
        for (const auto& f : filters)
            FilterEffects::apply(layer.pixels(), rect.width, rect.height, layer.stride(), f);
        layer.markDirty();
    }
    return layer.release();
}

void DisplayPainter::paintContent(const DisplayObject& object, const Matrix& toDevice) {
    const auto& window = object.scrollRect();
    if (window) {
        cairo_save(cr_);
        CairoMatrix::set(cr_, toDevice);
        cairo_rectangle(cr_, window->x, window->y, window->width, window->height);
        // Cairo keeps path points in device space once they are added, so the rectangle stays
        // rotated or scaled with the object although the matrix is reset before the clip.
        cairo_identity_matrix(cr_);
        cairo_clip(cr_);
    }
    // The object's own art comes first, so its children lie over it.
    paintArt(object, toDevice, 1);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) paint(*child, toDevice);
    }
    if (window) cairo_restore(cr_);
}

// Only the bitmap branch uses `alpha`. For other art the callers pass 1 and fade the finished
// group or layer instead.
void DisplayPainter::paintArt(const DisplayObject& object, const Matrix& toDevice, double alpha) {
    if (const Graphics* g = GraphicsPainter::graphicsOf(object)) {
        if (g->empty()) return;
        GraphicsPainter::paint(cr_, toDevice, g->commands());
        countDrawn();
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        paintBitmap(*bitmap, toDevice, alpha);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        // The negated comparison also refuses a stretch that is NaN.
        if (!(CairoMatrix::stretch(toDevice) <= MAX_TEXT_STRETCH)) {
            RenderLog::once("text stretch", "text fields stretched more than 128 times are not drawn");
            return;
        }
        CairoMatrix::set(cr_, toDevice);
        TextFieldPainter::paint(cr_, *field);
        cairo_identity_matrix(cr_);
        countDrawn();
    }
}

void DisplayPainter::paintBitmap(const Bitmap& bitmap, const Matrix& toDevice, double alpha) {
    const auto& data = bitmap.bitmapData();
    if (!data || data->empty() || alpha <= 0) return;
    const int w = data->width(), h = data->height();
    CairoSurfacePtr source;
    if (data.get() == options_.target) {
        // Drawing a bitmap into itself reads a copy of what it held before.
        source.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        if (cairo_surface_status(source.get()) != CAIRO_STATUS_SUCCESS) return;
        cairo_surface_flush(source.get());
        const int stride = cairo_image_surface_get_stride(source.get());
        uint8_t* to = cairo_image_surface_get_data(source.get());
        // Copied row by row because Cairo chooses the stride of a surface it allocates, while the
        // bitmap's rows are packed.
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const uint8_t*>(data->pixels() + size_t(y) * w), size_t(w) * 4,
                        to + size_t(y) * stride);
        cairo_surface_mark_dirty(source.get());
    } else {
        // Cairo only reads the pixels, which are laid out as its ARGB32 rows.
        auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data->pixels()));
        source.reset(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, w, h, w * 4));
        if (cairo_surface_status(source.get()) != CAIRO_STATUS_SUCCESS) return;
    }

    Matrix m = toDevice;
    const std::string& snapping = bitmap.pixelSnapping();
    const double s = options_.deviceScale;
    // Snapping in "auto" applies only when one bitmap pixel matches the device scale within a
    // thousandth and nothing is rotated or skewed. At scale 2 a factor of 2.001 passes; 2.01 or a
    // mirrored -2 does not.
    bool unscaled = m.b == 0 && m.c == 0 && std::abs(m.a - s) <= s * 1e-3 && std::abs(m.d - s) <= s * 1e-3;
    if (snapping == "always" || (snapping == "auto" && unscaled)) {
        // Only the translation is rounded, so 10.4 becomes 10 while the scale stays as it was.
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    cairo_save(cr_);
    CairoMatrix::set(cr_, m);
    cairo_set_source_surface(cr_, source.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr_);
    cairo_pattern_set_filter(
        pattern, bitmap.smoothing() || options_.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Edges stay sharp: the picture's outside is its edge pixels, cut by the rectangle.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr_, 0, 0, w, h);
    if (alpha < 1) {
        // A fill takes no alpha, so the rectangle becomes the clip and the paint is faded inside
        // it.
        cairo_clip(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    } else {
        cairo_fill(cr_);
    }
    // This also brings back the earlier source, so the context does not go on using a surface that
    // lies over the bitmap's memory.
    cairo_restore(cr_);
    countDrawn();
}

// Paints the source the caller has set on the context, and leaves the operator at OVER again,
// which later drawing relies on.
void DisplayPainter::composite(cairo_operator_t op, cairo_pattern_t* mask, double alpha) {
    cairo_set_operator(cr_, op);
    if (mask && alpha < 1) {
        // The mask's coverage and the alpha both scale the layer: mask it in a group, then fade the group.
        CairoPatternPtr source(cairo_pattern_reference(cairo_get_source(cr_)));
        cairo_push_group(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        cairo_set_source(cr_, source.get());
        cairo_mask(cr_, mask);
        // Popping restores the state from before the push, and with it the operator `op`, so the
        // faded group is blended with the right mode. A mask coverage of 0.5 with an alpha of 0.5
        // leaves 0.25 of the layer.
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    } else if (mask) {
        cairo_mask(cr_, mask);
    } else if (alpha < 1) {
        cairo_paint_with_alpha(cr_, alpha);
    } else {
        cairo_paint(cr_);
    }
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

bool DisplayPainter::culled(const DisplayObject& object, const Matrix& toDevice) const {
    Rectangle b = drawnBounds(object, toDevice, options_.deviceScale);
    return PixelRect::around(b).inflated(1).intersection(clipRect()).empty();
}

Rectangle DisplayPainter::drawnBounds(const DisplayObject& object, const Matrix& toDevice,
                                      double deviceScale) {
    // The window clips the content, so it bounds everything drawn and the children need not be
    // visited. The content may fill less of it.
    if (const auto& window = object.scrollRect()) return toDevice.transformRect(*window);
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!container) {
        Rectangle r;
        object.gatherBounds(toDevice, true, r);
        return r;
    }
    Rectangle r;
    if (const Graphics* g = GraphicsPainter::graphicsOf(object)) r = toDevice.transformRect(g->bounds(true));
    for (const auto& child : container->children()) {
        // Children with zero alpha are still counted and masks do not narrow the result, so the
        // bounds can be larger than what is drawn.
        if (!child->visible() || child->maskedObject()) continue;
        Matrix m = child->contentToParent().then(toDevice);
        Rectangle b = drawnBounds(*child, m, deviceScale);
        // A child's filters are added here, after its bounds are in device space. The object's own
        // are left to the caller, as paintLayer() does with expandBounds().
        if (!child->filters().empty())
            b = FilterEffects::expandBounds(b, deviceFilters(child->filters(), deviceScale));
        r = r.unionWith(b);
    }
    return r;
}

std::vector<BitmapFilter> DisplayPainter::deviceFilters(const std::vector<BitmapFilter>& filters,
                                                        double deviceScale) {
    // Works on a copy, so the object's own filters keep their unscaled values.
    std::vector<BitmapFilter> scaled(filters.begin(),
                                     filters.begin() + std::min(filters.size(), MAX_FILTERS));
    if (filters.size() > MAX_FILTERS)
        RenderLog::once("filters", "filters past the first 16 of an object are not drawn");
    // Only lengths are scaled: at a device scale of 2 a blur of 4 becomes 8, while the other
    // settings stay. The object's own matrix plays no part, so enlarging an object does not
    // enlarge its filters.
    const double s = deviceScale;
    if (s == 1) return scaled;
    for (auto& f : scaled) {
        if (auto* d = std::get_if<DropShadowFilter>(&f)) {
            d->distance *= s;
            d->blurX *= s;
            d->blurY *= s;
        } else if (auto* g = std::get_if<GlowFilter>(&f)) {
            g->blurX *= s;
            g->blurY *= s;
        }
    }
    return scaled;
}

PixelRect DisplayPainter::clipRect() const {
    double x1, y1, x2, y2;
    // Cairo reports the extents in user space, which equals device pixels only while the context's
    // matrix is the identity.
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    return PixelRect::around({x1, y1, x2 - x1, y2 - y1});
}

void DisplayPainter::countDrawn() const {
    // Counts drawings and not distinct objects: one that crosses two redrawn regions counts twice,
    // and one composited from the cache does not count.
    if (options_.stats) ++options_.stats->objectsDrawn;
}

}  // namespace rt
