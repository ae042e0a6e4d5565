#pragma once

#include <vector>

#include "runtime/display/GraphicsCommand.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

namespace rt {

// The shapes a command list draws, flattened into polygons (fills) and
// polylines with a width (strokes), to answer bounds and hit tests the way the
// renderer will draw them (see GraphicsCommand.h). Curves become short
// straight segments, which is close enough for a finger.
class GraphicsGeometry {
public:
    explicit GraphicsGeometry(const std::vector<GraphicsCommand>& commands);

    Rectangle bounds(bool withStrokes) const {
        return withStrokes ? fillBounds_.unionWith(strokeBounds_) : fillBounds_;
    }
    // Inside any fill (whatever its alpha) or on any stroke.
    bool hitTest(const Point& p) const;

    struct Area {
        std::vector<std::vector<Point>> contours;
        Winding winding = Winding::EvenOdd;
        Rectangle box;
    };
    struct Line {
        std::vector<Point> points;
        double halfWidth = 0.5;
        Rectangle box;
    };
    const std::vector<Area>& areas() const { return areas_; }
    const std::vector<Line>& lines() const { return lines_; }

private:
    friend class GraphicsGeometryBuilder;

    std::vector<Area> areas_;
    std::vector<Line> lines_;
    Rectangle fillBounds_;
    Rectangle strokeBounds_;
};

}  // namespace rt
