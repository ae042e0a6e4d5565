/*
 * Stores and edits premultiplied pixels, converting from and to straight colours at the edges of
 * the class. Each edit clips its area first, then calls changed(), which raises the version and
 * invalidates the bitmaps on view, and only then writes. Edits that clip to nothing return before
 * that, so they leave the version alone. Drawing display objects goes through one hook shared by
 * all instances.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"

namespace rt {

namespace {

// A function-local static is built on first use, so the hook can be installed during static
// initialisation too.
BitmapData::DrawHook& drawHook() {
    static BitmapData::DrawHook hook;
    return hook;
}

// Source over destination, both premultiplied.
uint32_t over(uint32_t src, uint32_t dst) {
    // Works per channel as s + d * (255 - sa) / 255, rounded. Half-covering red 0x80800000 over
    // opaque blue 0xFF0000FF gives 0xFF80007F. The clamp matters when a channel exceeds its own
    // alpha: the sum could pass 255 and carry into the next channel.
    uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        out |= std::min<uint32_t>(255, s + (d * (255 - sa) + 127) / 255) << shift;
    }
    return out;
}

// Both limits count: 4096 by 4096 passes the side check but has 16777216 pixels, one too many.
bool sizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= BitmapData::MAX_SIDE && height <= BitmapData::MAX_SIDE &&
           int64_t{width} * height <= BitmapData::MAX_PIXELS;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : transparent_(transparent) {
    if (!sizeAllowed(width, height)) return;
    width_ = width;
    height_ = height;
    // Alpha is forced before premultiplying, so an opaque bitmap keeps the full colour instead of
    // one darkened by the given alpha.
    if (!transparent_) fillColor |= 0xFF000000;
    pixels_.assign(static_cast<size_t>(width) * height, premultiply(fillColor));
}

// Every viewer holds the data by shared_ptr, so none is left to tell.
BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::fromBgra(int width, int height, std::span<const uint8_t> bgra) {
    auto data = std::make_shared<BitmapData>(width, height, true, 0);
    // A buffer that is too short leaves the bitmap at its requested size, fully transparent.
    // Testing empty() first keeps a negative size out of the unsigned product.
    if (data->empty() || bgra.size() < static_cast<size_t>(width) * height * 4) return data;
    for (size_t i = 0; i < data->pixels_.size(); ++i) {
        const uint8_t* p = bgra.data() + i * 4;
        data->pixels_[i] =
            premultiply(uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
    }
    return data;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiply(pixels_[static_cast<size_t>(y) * width_ + x]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000;
    changed();
    pixels_[static_cast<size_t>(y) * width_ + x] = premultiply(argb);
}

void BitmapData::fillRect(const Rectangle& rect, uint32_t argb) {
    Rectangle r = rect.intersection(this->rect());
    if (r.isEmpty()) return;
    // Both edges round down, so x from 1.5 to 3.5 fills columns 1 and 2, while 1.2 to 1.8 fills
    // none.
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::floor(r.right())), y1 = static_cast<int>(std::floor(r.bottom()));
    if (!transparent_) argb |= 0xFF000000;
    uint32_t value = premultiply(argb);
    changed();
    for (int y = y0; y < y1; ++y)
        std::fill_n(pixels_.begin() + static_cast<size_t>(y) * width_ + x0, x1 - x0, value);
}

// Clips to the source first and shifts the landing place by what was cut: a sourceRect.x of -2
// with destPoint.x 10 lands at 12. The target's edges then cut the block again.
void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    Rectangle src = sourceRect.intersection(source.rect());
    if (src.isEmpty()) return;
    // Where the clipped source lands; far-off or non-finite places copy nothing.
    double landX = std::floor(destPoint.x + (src.x - sourceRect.x));
    double landY = std::floor(destPoint.y + (src.y - sourceRect.y));
    // Tested before the casts, as converting an out-of-range double to int is undefined. The
    // negated form also catches NaN, which fails every comparison.
    if (!(std::abs(landX) < MAX_SIDE * 2.0) || !(std::abs(landY) < MAX_SIDE * 2.0)) return;
    int sx = static_cast<int>(std::floor(src.x)), sy = static_cast<int>(std::floor(src.y));
    int w = static_cast<int>(std::floor(src.right())) - sx,
        h = static_cast<int>(std::floor(src.bottom())) - sy;
    int dx = static_cast<int>(landX), dy = static_cast<int>(landY);
    // With dx at -3, sx moves right by 3, w shrinks by 3 and dx becomes 0. It is reset last
    // because the other two steps read it.
    if (dx < 0) sx -= dx, w += dx, dx = 0;
    if (dy < 0) sy -= dy, h += dy, dy = 0;
    w = std::min(w, width_ - dx);
    h = std::min(h, height_ - dy);
    if (w <= 0 || h <= 0) return;
    // Copying a bitmap onto itself may overlap, so read from a copy.
    std::vector<uint32_t> own;
    const uint32_t* from = source.pixels_.data();
    if (&source == this) {
        own = pixels_;
        from = own.data();
    }
    changed();
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = from + static_cast<size_t>(sy + y) * source.width_ + sx;
        uint32_t* d = pixels_.data() + static_cast<size_t>(dy + y) * width_ + dx;
        for (int x = 0; x < w; ++x) {
            uint32_t v = mergeAlpha ? over(s[x], d[x]) : s[x];
            // Forcing alpha on an opaque target keeps the premultiplied colour as it is, so
            // 0x80800000 is stored as 0xFF800000, as if laid over black.
            d[x] = transparent_ ? v : (v | 0xFF000000);
        }
    }
}

bool BitmapData::draw(const DisplayObject& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
    if (!drawHook() || empty()) return false;
    changed();
    return drawHook()(*this, source, matrix, colorTransform, clipRect, smoothing);
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // The size is at least 1 only for construction; the real fields are copied over it, so an
    // empty source gives an empty clone. The version and the viewers are not carried over.
    auto copy = std::make_shared<BitmapData>(std::max(width_, 1), std::max(height_, 1), transparent_, 0);
    copy->width_ = width_;
    copy->height_ = height_;
    copy->pixels_ = pixels_;
    return copy;
}

void BitmapData::dispose() {
    if (empty()) return;
    changed();
    width_ = height_ = 0;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

// Counts one change per call, so writes made later through a kept pointer go unnoticed. dispose()
// invalidates the pointer.
uint32_t* BitmapData::mutablePixels() {
    changed();
    return pixels_.data();
}

void BitmapData::setDrawHook(DrawHook hook) {
    drawHook() = std::move(hook);
}

// Rounds to nearest: 0x80FF0000 becomes 0x80800000.
uint32_t BitmapData::premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((argb >> 16) & 0xFF) << 16 | mul((argb >> 8) & 0xFF) << 8 | mul(argb & 0xFF);
}

// Low alphas lose colour on the round trip: at alpha 1, a channel of 128 is stored as 1 and read
// back as 255, while 100 is stored as 0.
uint32_t BitmapData::unpremultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | div((argb >> 16) & 0xFF) << 16 | div((argb >> 8) & 0xFF) << 8 | div(argb & 0xFF);
}

void BitmapData::changed() {
    ++version_;
    for (Bitmap* b : viewers_) b->dataChanged();
}

}  // namespace rt
