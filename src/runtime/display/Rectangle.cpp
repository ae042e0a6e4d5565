/*
 * Combines rectangles by their edges, and grows or moves them in place.
 */
#include "runtime/display/Rectangle.h"

#include <algorithm>

namespace rt {

Rectangle Rectangle::unionWith(const Rectangle& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    double l = std::min(x, other.x);
    double t = std::min(y, other.y);
    double r = std::max(right(), other.right());
    double b = std::max(bottom(), other.bottom());
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
    double l = std::max(x, other.x);
    double t = std::max(y, other.y);
    double r = std::min(right(), other.right());
    double b = std::min(bottom(), other.bottom());
    // Rectangles that only touch do not overlap: 0..10 and 10..20 give l = r = 10, hence empty.
    if (!(r > l) || !(b > t)) return {};
    return {l, t, r - l, b - t};
}

void Rectangle::inflate(double dx, double dy) {
    x -= dx;
    y -= dy;
    // Both sides move, so the size changes by twice dx; a negative dx shrinks, possibly to empty.
    width += 2 * dx;
    height += 2 * dy;
}

void Rectangle::offset(double dx, double dy) {
    x += dx;
    y += dy;
}

}  // namespace rt
