#pragma once

#include <vector>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"
#include "runtime/render/CairoPtr.h"
#include "runtime/render/PaintOptions.h"

namespace rt {

class Bitmap;
class DisplayObject;

// Draws a display subtree into a Cairo context whose identity matrix is
// device space (the stage surface's pixels, or an offscreen buffer standing
// for part of it). It walks visible objects with alpha above 0, children in
// index order, and draws each object's art through its concatenated matrix:
// Graphics as paths, bitmaps, text fields through their painter.
//
// An object that needs more than its art gets a layer:
// - alpha below 1, a blend mode or a mask of several parts: a Cairo group,
//   composited with the alpha, the operator and the mask's coverage (see
//   MaskPainter);
// - filters, a colour transform beyond alpha, or cacheAsBitmap: an offscreen
//   buffer over the device pixels the object and its filters cover (within
//   the clip, grown by the filters' reach), filtered and transformed as
//   pixels, then composited like a group. With a cache, cacheAsBitmap
//   objects keep that buffer between frames.
// A mask of one fill, a bitmap or a text field clips instead. A scroll
// window clips the object's content to it. Objects outside the clip are
// skipped without being drawn.
//
// The context's matrix is the identity between calls, so groups and
// patterns all live in device space.
class DisplayPainter {
public:
    // Bounds on what outside settings can make a layer cost: filters past
    // the first MAX_FILTERS of an object are not drawn, and a layer reads at
    // most MAX_REACH device pixels beyond the clip (a blur reaches 381 at
    // most; only a shadow cast further comes out cut at a redrawn edge).
    static constexpr size_t MAX_FILTERS = 16;
    static constexpr int MAX_REACH = 512;
    // Text is not drawn stretched further than this many device pixels per
    // pixel of its field: glyphs of 65536 pixels and more fail in FreeType,
    // and the failure sticks to the font for the rest of the process.
    static constexpr double MAX_TEXT_STRETCH = 128;

    DisplayPainter(cairo_t* cr, const PaintOptions& options) : cr_(cr), options_(options) {}

    // The object with its own transform, colour, blend mode, filters and
    // mask, in a parent space that parentToDevice maps to device pixels.
    void paint(const DisplayObject& object, const Matrix& parentToDevice);
    // The object through contentToDevice with `color` in place of its own
    // transform, colour and blend mode, visible or not (BitmapData.draw).
    void paintSource(const DisplayObject& object, const Matrix& contentToDevice, const ColorTransform& color);

    // Device bounds of what the object draws through contentToDevice, with
    // the filters of its descendants (and not its own).
    static Rectangle drawnBounds(const DisplayObject& object, const Matrix& contentToDevice,
                                 double deviceScale);
    // Filters sized for device pixels, at most MAX_FILTERS of them.
    static std::vector<BitmapFilter> deviceFilters(const std::vector<BitmapFilter>& filters,
                                                   double deviceScale);

private:
    struct Look {
        ColorTransform color;
        cairo_operator_t op = CAIRO_OPERATOR_OVER;
        bool layer = false;  // the "layer" blend mode: a group even at full alpha
    };

    void place(const DisplayObject& object, const Matrix& toDevice, const Look& look);
    void paintLayer(const DisplayObject& object, const Matrix& toDevice, const Look& look,
                    cairo_pattern_t* mask);
    CairoSurfacePtr renderLayer(const DisplayObject& object, const Matrix& toDevice, const PixelRect& rect,
                                const std::vector<BitmapFilter>& filters) const;
    void paintContent(const DisplayObject& object, const Matrix& toDevice);
    void paintArt(const DisplayObject& object, const Matrix& toDevice, double alpha);
    void paintBitmap(const Bitmap& bitmap, const Matrix& toDevice, double alpha);
    void composite(cairo_operator_t op, cairo_pattern_t* mask, double alpha);
    bool culled(const DisplayObject& object, const Matrix& toDevice) const;
    PixelRect clipRect() const;
    void countDrawn() const;

    cairo_t* cr_;
    const PaintOptions& options_;
};

}  // namespace rt
