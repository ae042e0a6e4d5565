#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/display/Rectangle.h"

namespace rt {

// A rectangle of whole device pixels: the areas the renderer clears, clips
// to and allocates offscreen buffers for. Edges are kept within a range that
// no sum of them can overflow, so bounds from outside cannot wrap around.
struct PixelRect {
    static constexpr int LIMIT = 1 << 24;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    PixelRect() = default;
    PixelRect(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}

    // The smallest pixel rectangle that holds the area (empty for an empty or non-finite one).
    static PixelRect around(const Rectangle& r) {
        if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.right()) ||
            !std::isfinite(r.bottom()))
            return {};
        auto edge = [](double v) { return static_cast<int>(std::clamp(v, double(-LIMIT), double(LIMIT))); };
        int l = edge(std::floor(r.x)), t = edge(std::floor(r.y));
        int rr = edge(std::ceil(r.right())), b = edge(std::ceil(r.bottom()));
        return {l, t, rr - l, b - t};
    }

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Rectangle toRectangle() const { return {double(x), double(y), double(width), double(height)}; }

    PixelRect intersection(const PixelRect& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y);
        int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    PixelRect unionWith(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool contains(const PixelRect& o) const {
        return o.empty() || (o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom());
    }
    PixelRect inflated(int d) const {
        if (empty()) return *this;
        d = std::clamp(d, 0, LIMIT);
        return {x - d, y - d, width + 2 * d, height + 2 * d};
    }
    PixelRect offset(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }

    bool operator==(const PixelRect&) const = default;
};

}  // namespace rt
