/*
 * Draws one display object into a new offscreen and reads the pixels back. The size is settled
 * before anything is allocated: the drawn bounds in device space, grown by the object's filters,
 * then rounded out to whole pixels. A refusal on the way gives an empty image, which capturePng
 * turns into an empty byte list.
 */
#include "runtime/render/DisplaySnapshot.h"

#include <cmath>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FilterEffects.h"
#include "runtime/render/DisplayPainter.h"
#include "runtime/render/Offscreen.h"
#include "runtime/render/SurfacePixels.h"
#include "runtime/zip/Png.h"

namespace rt {

Image DisplaySnapshot::capture(const DisplayObject& object, double deviceScale) {
    if (!std::isfinite(deviceScale) || deviceScale <= 0) return {};
    Matrix parentToDevice(deviceScale, 0, 0, deviceScale, 0, 0);
    // The painter is given the parent's matrix and adds the object's own, while the bounds need
    // both at once. At scale 2, a parent at stage x 10 puts its origin at device x 20.
    if (const DisplayObject* parent = object.parent())
        parentToDevice = parent->concatenatedMatrix().then(parentToDevice);

    PaintOptions options;
    options.deviceScale = deviceScale;
    Matrix toDevice = object.contentToParent().then(parentToDevice);
    Rectangle bounds = DisplayPainter::drawnBounds(object, toDevice, deviceScale);
    bounds =
        FilterEffects::expandBounds(bounds, DisplayPainter::deviceFilters(object.filters(), deviceScale));
    PixelRect rect = PixelRect::around(bounds);
    if (rect.empty() || rect.area() > MAX_PIXELS) return {};

    Offscreen out(rect);
    if (!out.valid()) return {};
    DisplayPainter(out.context(), options).paint(object, parentToDevice);
    out.flush();
    return SurfacePixels::toImage(out.pixels(), rect.width, rect.height, out.stride());
}

std::vector<uint8_t> DisplaySnapshot::capturePng(const DisplayObject& object, double deviceScale) {
    Image image = capture(object, deviceScale);
    if (image.width == 0) return {};
    return Png::encode(image);
}

}  // namespace rt
