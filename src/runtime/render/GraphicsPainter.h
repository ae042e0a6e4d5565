#pragma once

#include <vector>

#include "runtime/display/GraphicsCommand.h"

typedef struct _cairo cairo_t;

namespace rt {

class DisplayObject;
class Graphics;

// Replays a Graphics command list as Cairo paths, by the rules written in
// GraphicsCommand.h, which GraphicsGeometry follows for bounds and hits:
// each fill fills every subpath drawn from its begin command to the next
// begin or end command; segments are stroked with the line style current
// when they were drawn, over the fill they were drawn in. Thickness 0 is a
// one-device-pixel hairline at any scale; other widths scale with the shape.
//
// `toDevice` maps the shape's space to the context's device space; the
// context's matrix is the identity before and after every call.
class GraphicsPainter {
public:
    // The Graphics of a Shape or Sprite; null for other objects.
    static const Graphics* graphicsOf(const DisplayObject& object);
    static void paint(cairo_t* cr, const Matrix& toDevice, const std::vector<GraphicsCommand>& commands);
    // Every fill's area painted opaque, whatever its colour or alpha, and no
    // lines: what a mask lets through.
    static void paintMaskShape(cairo_t* cr, const Matrix& toDevice,
                               const std::vector<GraphicsCommand>& commands);
    // How many fills draw an area (an alpha-0 fill counts; it still masks).
    static int fillCount(const std::vector<GraphicsCommand>& commands);
    // Clips the context to the area of a list with at most one fill; false
    // (and no clip) for more, whose fill rules cannot be merged in one path.
    static bool clipToFill(cairo_t* cr, const Matrix& toDevice, const std::vector<GraphicsCommand>& commands);
};

}  // namespace rt
