/*
 * Limits what an object shows to the shape of its mask. A plain clip is tried first, and it leaves
 * the coverage pattern untouched; a mask with children, a scroll rectangle or several fills is
 * painted opaque, child by child, into an alpha-only group that is handed back as the pattern. The
 * object must have a mask, since apply dereferences it without asking.
 */
#include "runtime/render/MaskPainter.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/render/CairoMatrix.h"
#include "runtime/render/GraphicsPainter.h"

namespace rt {

bool MaskPainter::apply(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice,
                        CairoPatternPtr& coverage) {
    const DisplayObject& mask = *object.mask();
    // The mask can sit elsewhere in the tree, so its shape is brought into the object's own space
    // and then follows the object to the device. An object squeezed flat has no inverse, and
    // nothing of it shows.
    Matrix globalToObject = object.concatenatedMatrix();
    if (!globalToObject.invert()) return false;
    const Matrix maskToDevice = object.maskMatrix().then(globalToObject).then(toDevice);
    if (!CairoMatrix::usable(maskToDevice)) return false;
    if (clipToSimple(cr, mask, maskToDevice)) return true;
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    paintShape(cr, mask, maskToDevice, true);
    coverage.reset(cairo_pop_group(cr));
    return true;
}

bool MaskPainter::clipToSimple(cairo_t* cr, const DisplayObject& mask, const Matrix& toDevice) {
    // Each false result comes before any clipping, so the caller can fall back to the group.
    if (mask.scrollRect()) return false;
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&mask);
    if (container && container->numChildren() > 0) return false;
    if (const Graphics* g = GraphicsPainter::graphicsOf(mask))
        return GraphicsPainter::clipToFill(cr, toDevice, g->commands());
    Rectangle box = mask.getBounds(&mask);
    CairoMatrix::set(cr, toDevice);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_identity_matrix(cr);
    cairo_clip(cr);
    return true;
}

void MaskPainter::paintShape(cairo_t* cr, const DisplayObject& mask, const Matrix& toDevice, bool root) {
    if (!root && !mask.visible()) return;
    // The window's clip must cover the children too but end with this object, which the matching
    // restore ensures.
    cairo_save(cr);
    if (mask.scrollRect()) clipToWindow(cr, mask, toDevice);
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&mask);
    if (const Graphics* g = GraphicsPainter::graphicsOf(mask)) {
        GraphicsPainter::paintMaskShape(cr, toDevice, g->commands());
    } else if (!container) {
        fillBox(cr, mask, toDevice);
    }
    if (container) {
        for (const auto& child : container->children()) {
            // A child that serves as another object's mask adds nothing to this shape.
            if (child->maskedObject()) continue;
            Matrix m = child->contentToParent().then(toDevice);
            if (CairoMatrix::usable(m)) paintShape(cr, *child, m, false);
        }
    }
    cairo_restore(cr);
}

void MaskPainter::clipToWindow(cairo_t* cr, const DisplayObject& mask, const Matrix& toDevice) {
    const Rectangle& window = *mask.scrollRect();
    CairoMatrix::set(cr, toDevice);
    cairo_rectangle(cr, window.x, window.y, window.width, window.height);
    cairo_identity_matrix(cr);
    cairo_clip(cr);
}

void MaskPainter::fillBox(cairo_t* cr, const DisplayObject& mask, const Matrix& toDevice) {
    Rectangle box = mask.getBounds(&mask);
    CairoMatrix::set(cr, toDevice);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
}

}  // namespace rt
