#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"
#include "runtime/value/Object.h"

namespace rt {

class Bitmap;
class DisplayObject;

// A rectangle of pixels, the runtime's BitmapData. Pixels are kept
// premultiplied, one 32-bit 0xAARRGGBB word each (on a little-endian machine
// the bytes B, G, R, A: what Cairo's ARGB32 surfaces hold, so the renderer
// draws them in place), rows top to bottom with no padding. getPixel32 and
// setPixel32 speak straight (unpremultiplied) colours, as the runtime does.
// An opaque bitmap keeps every alpha at 0xFF.
//
// Sizes above MAX_SIDE per side or MAX_PIXELS in all, or below 1, give an
// empty bitmap (width and height 0) rather than an allocation a file asked for.
//
// draw() of a display object is the renderer's: it installs the hook at start.
// Bitmaps showing this data are redrawn whenever it changes; version() grows
// with every change for the renderer's texture caches.
class BitmapData : public Object {
public:
    static constexpr int MAX_SIDE = 8191;
    static constexpr int64_t MAX_PIXELS = 16777215;

    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData() override;
    // From straight-alpha BGRA bytes (rows of width * 4), as decoders give them.
    static std::shared_ptr<BitmapData> fromBgra(int width, int height, std::span<const uint8_t> bgra);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
    bool empty() const { return width_ == 0; }

    // 0 outside the bitmap.
    uint32_t getPixel32(int x, int y) const;
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, uint32_t argb);
    // The rectangle is cut to the bitmap; edges are rounded down to pixels.
    void fillRect(const Rectangle& rect, uint32_t argb);
    // Copies source pixels to destPoint, cut to both bitmaps; with mergeAlpha
    // the source is laid over what is there instead of replacing it.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    // Renders a display object (and its children) into this bitmap through
    // the matrix. False when no renderer is installed.
    bool draw(const DisplayObject& source, const Matrix& matrix = Matrix(),
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    std::shared_ptr<BitmapData> clone() const;
    // Frees the pixels; the bitmap becomes empty.
    void dispose();

    const uint32_t* pixels() const { return pixels_.data(); }
    // For writers of whole buffers (the renderer, decoders): marks the data
    // changed before handing out the pixels.
    uint32_t* mutablePixels();
    uint64_t version() const { return version_; }

    using DrawHook = std::function<bool(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                                        const std::optional<ColorTransform>& colorTransform,
                                        const std::optional<Rectangle>& clipRect, bool smoothing)>;
    static void setDrawHook(DrawHook hook);

    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t argb);

private:
    friend class Bitmap;
    void changed();

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 0;
    std::vector<Bitmap*> viewers_;  // bitmaps showing this data; they remove themselves
};

}  // namespace rt
