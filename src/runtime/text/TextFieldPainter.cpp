/*
 * Paints a field in layers: the background and border first, then, clipped to the box and moved by
 * textOrigin(), the selection, the text and the caret. The layout is fetched once and serves the
 * selection, the lines and the caret alike, so all three share its coordinates.
 */
#include "runtime/text/TextFieldPainter.h"

#include <cairo.h>

#include <cmath>

#include "runtime/text/TextField.h"

namespace rt {

namespace {

void setSourceRgb(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void paintBox(cairo_t* cr, const TextField& field) {
    double w = field.boxWidth();
    double h = field.boxHeight();
    if (field.background()) {
        cairo_rectangle(cr, 0, 0, w, h);
        setSourceRgb(cr, field.backgroundColor());
        cairo_fill(cr);
    }
    // Below one pixel the inset rectangle would get a negative width or height.
    if (field.border() && w >= 1 && h >= 1) {
        // On the pixel centres, so a one-pixel line stays sharp.
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        cairo_set_line_width(cr, 1);
        setSourceRgb(cr, field.borderColor());
        cairo_stroke(cr);
    }
}

}  // namespace

void TextFieldPainter::paint(cairo_t* cr, const TextField& field) {
    cairo_save(cr);
    paintBox(cr, field);
    cairo_rectangle(cr, 0, 0, field.boxWidth(), field.boxHeight());
    cairo_clip(cr);

    const TextLayout& layout = field.layout();
    Point origin = field.textOrigin();
    cairo_translate(cr, origin.x, origin.y);
    auto begin = static_cast<size_t>(field.selectionBeginIndex());
    auto end = static_cast<size_t>(field.selectionEndIndex());
    if (field.hasFocus() && begin < end) {
        cairo_set_source_rgba(cr, 0.2, 0.45, 0.9, 0.5);
        for (const Rectangle& r : layout.selectionRects(begin, end)) {
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        }
        // One fill covers the whole path, so the half-transparent blue is not laid twice where
        // rectangles overlap.
        cairo_fill(cr);
    }
    // The box as seen from the layout: with origin.y at -30 and a box 100 high, the lines between
    // 30 and 130 are drawn.
    layout.draw(cr, -origin.y, -origin.y + field.boxHeight());
    if (field.hasFocus() && field.type() == TextFieldType::Input && begin == end) {
        // The caret takes the colour of the text it follows.
        auto caret = static_cast<size_t>(field.caretIndex());
        Rectangle box = layout.caretRect(caret);
        const TextFormat& before =
            field.content().formatAt(caret > 0 ? caret - 1 : 0, field.defaultTextFormat());
        setSourceRgb(cr, before.color.value_or(0));
        // caretRect() gives a zero width, so the one-pixel thickness is set here.
        cairo_rectangle(cr, std::floor(box.x), box.y, 1, box.height);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace rt
