#pragma once

#include "runtime/display/Point.h"

namespace rt {

// An axis-aligned rectangle, the runtime's Rectangle: bounds, scroll windows,
// dirty regions. Empty means no area (width or height not above 0); the union
// with an empty rectangle is the other rectangle, so bounds can be gathered
// starting from an empty one.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }

    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    // Left and top edges are inside, right and bottom edges outside.
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    Rectangle unionWith(const Rectangle& other) const;
    Rectangle intersection(const Rectangle& other) const;
    void inflate(double dx, double dy);
    void offset(double dx, double dy);

    bool operator==(const Rectangle& o) const = default;
};

}  // namespace rt
