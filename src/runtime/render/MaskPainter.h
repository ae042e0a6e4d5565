#pragma once

#include "runtime/display/Matrix.h"
#include "runtime/render/CairoPtr.h"

namespace rt {

class DisplayObject;

// What a display object's mask lets through, in the device space of a
// DisplayPainter's context. A mask shows by its shape alone: the fills of
// its Graphics whatever their colour or alpha (no lines), the boxes of its
// bitmaps and text fields (as they are hit), through its children, even
// while the mask itself is hidden. A mask of one fill, a bitmap or a text
// field becomes a clip; any other is drawn opaque into an alpha-only group
// whose coverage the painter composites through.
class MaskPainter {
public:
    // Clips the context, or leaves the coverage in `coverage`; false when
    // nothing of the object can show. The context's matrix stays the identity.
    static bool apply(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice,
                      CairoPatternPtr& coverage);

private:
    static bool clipToSimple(cairo_t* cr, const DisplayObject& mask, const Matrix& toDevice);
    static void paintShape(cairo_t* cr, const DisplayObject& mask, const Matrix& toDevice, bool root);
    static void clipToWindow(cairo_t* cr, const DisplayObject& mask, const Matrix& toDevice);
    static void fillBox(cairo_t* cr, const DisplayObject& mask, const Matrix& toDevice);
};

}  // namespace rt
