/*
 * Keeps one rendered surface per display object, for reuse while its content version and the
 * matrix's a, b, c and d are unchanged and it has moved by whole pixels. store overwrites the
 * object's entry, find validates it and returns the surface with its offset, and sweep drops stale
 * entries.
 */
#include "runtime/render/BitmapCache.h"

#include <cmath>

#include "runtime/display/Stage.h"

namespace rt {

namespace {

bool sameToken(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// A whole number of pixels, allowing for the rounding of sums of fractions.
bool wholeStep(double d, int& out) {
    double r = std::round(d);
    // The negated comparisons also reject NaN, and the range is checked before the cast to int.
    if (!(std::abs(d - r) < 1e-6) || !(std::abs(r) < PixelRect::LIMIT)) return false;
    out = static_cast<int>(r);
    return true;
}

}  // namespace

BitmapCache::Hit BitmapCache::find(const DisplayObject& object, const Matrix& toDevice,
                                   const PixelRect& need) const {
    auto it = entries_.find(&object);
    if (it == entries_.end()) return {};
    const Entry& e = it->second;
    // Entries are keyed by address, which a new object may reuse; the token tells the two apart.
    if (e.token.expired() || !sameToken(e.token, object.lifetimeToken())) return {};
    if (e.contentVersion != object.contentVersion()) return {};
    const Matrix& m = e.matrix;
    if (m.a != toDevice.a || m.b != toDevice.b || m.c != toDevice.c || m.d != toDevice.d) return {};
    Hit hit;
    // With a cached tx of 10.25, a new tx of 13.25 gives dx 3, while 13.5 is a miss.
    if (!wholeStep(toDevice.tx - m.tx, hit.dx) || !wholeStep(toDevice.ty - m.ty, hit.dy)) return {};
    if (!e.rect.offset(hit.dx, hit.dy).contains(need)) return {};
    hit.surface = e.pixels.get();
    return hit;
}

void BitmapCache::store(const DisplayObject& object, const Matrix& toDevice, const PixelRect& rect,
                        CairoSurfacePtr pixels) {
    Entry& e = entries_[&object];
    e.token = object.lifetimeToken();
    e.contentVersion = object.contentVersion();
    e.matrix = toDevice;
    e.rect = rect;
    e.pixels = std::move(pixels);
}

void BitmapCache::sweep(const Stage& stage) {
    std::erase_if(entries_, [&stage](const auto& item) {
        const Entry& e = item.second;
        if (e.token.expired()) return true;
        // Dereferenced only after the expiry test, since the key may dangle.
        const DisplayObject& object = *item.first;
        return !sameToken(e.token, object.lifetimeToken()) || !object.cacheAsBitmap() ||
               object.stage() != &stage;
    });
}

}  // namespace rt
