#pragma once

#include <optional>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

namespace rt {

class BitmapData;
class DisplayObject;

// BitmapData.draw() through the renderer: the source is drawn over the
// bitmap's pixels (which are Cairo's ARGB32 rows already) as it looks in its
// own space, without its own transform, colour or blend mode, then through
// `matrix`, with `colorTransform` and cut to `clipRect` in the bitmap's
// space. Filters are taken in bitmap pixels. Drawing a bitmap into itself
// reads a copy of it.
class BitmapDraw {
public:
    // Makes BitmapData::draw use this; the renderer calls it when it is made.
    static void install();
    static bool draw(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                     const std::optional<ColorTransform>& colorTransform,
                     const std::optional<Rectangle>& clipRect, bool smoothing);
};

}  // namespace rt
