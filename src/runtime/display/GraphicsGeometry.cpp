#include "runtime/display/GraphicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr int CURVE_STEPS = 16;
constexpr int ELLIPSE_STEPS = 48;
constexpr int CORNER_STEPS = 8;

Rectangle boxOf(const std::vector<Point>& points) {
    if (points.empty()) return {};
    double l = points[0].x, t = points[0].y, r = l, b = t;
    for (const Point& p : points) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

void ellipsePoints(std::vector<Point>& out, double cx, double cy, double rx, double ry) {
    for (int i = 0; i < ELLIPSE_STEPS; ++i) {
        double t = 2 * std::numbers::pi * i / ELLIPSE_STEPS;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

// A quarter ellipse around (cx, cy) from angle `from` (radians), clockwise on screen.
void cornerPoints(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from) {
    for (int i = 0; i <= CORNER_STEPS; ++i) {
        double t = from + (std::numbers::pi / 2) * i / CORNER_STEPS;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
}

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool insideArea(const GraphicsGeometry::Area& area, const Point& p) {
    int crossings = 0;
    int winding = 0;
    for (const auto& contour : area.contours) {
        for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
            const Point& a = contour[j];
            const Point& b = contour[i];
            if ((a.y > p.y) == (b.y > p.y)) continue;
            double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) {
                ++crossings;
                winding += b.y > a.y ? 1 : -1;
            }
        }
    }
    return area.winding == Winding::EvenOdd ? (crossings & 1) != 0 : winding != 0;
}

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Finite numbers can still sum to infinity (a rect at -1e308 that is -1e308
// wide), and bounds, widths and transforms add and multiply coordinates
// further. Points are kept far beyond any stage but well inside the range of
// a double, so everything computed from them stays finite.
constexpr double MAX_COORDINATE = 1e15;

bool usable(const Point& p) {
    return std::abs(p.x) <= MAX_COORDINATE && std::abs(p.y) <= MAX_COORDINATE;
}

}  // namespace

// Walks the commands with the pen, the open subpath of the current fill and
// the open polyline of the current line style.
class GraphicsGeometryBuilder {
public:
    explicit GraphicsGeometryBuilder(GraphicsGeometry& g) : g_(g) {}

    void run(const std::vector<GraphicsCommand>& commands) {
        for (const auto& c : commands) std::visit([this](const auto& cmd) { apply(cmd); }, c);
        endFill();
        endLine();
        for (auto& a : g_.areas_) g_.fillBounds_ = g_.fillBounds_.unionWith(a.box);
        for (auto& l : g_.lines_) g_.strokeBounds_ = g_.strokeBounds_.unionWith(l.box);
    }

private:
    void apply(const GraphicsSolidFill&) { beginFill(); }
    void apply(const GraphicsGradientFill&) { beginFill(); }
    void apply(const GraphicsEndFill&) { endFill(); }
    void apply(const GraphicsWinding& w) { area_.winding = w.winding; }
    void apply(const GraphicsStroke& s) {
        endLine();
        stroking_ = !std::isnan(s.thickness);
        halfWidth_ = std::max(stroking_ ? s.thickness : 0.0, 1.0) / 2;
    }
    void apply(const GraphicsMoveTo& m) {
        if (!usable({m.x, m.y})) return;
        endContour();
        endLine();
        pen_ = {m.x, m.y};
    }
    void apply(const GraphicsLineTo& l) {
        if (finite({l.x, l.y})) lineTo({l.x, l.y});
    }
    void apply(const GraphicsCurveTo& c) {
        if (!finite({c.controlX, c.controlY, c.anchorX, c.anchorY})) return;
        Point p0 = pen_;
        for (int i = 1; i <= CURVE_STEPS; ++i) {
            double t = double(i) / CURVE_STEPS, u = 1 - t;
            lineTo({u * u * p0.x + 2 * u * t * c.controlX + t * t * c.anchorX,
                    u * u * p0.y + 2 * u * t * c.controlY + t * t * c.anchorY});
        }
    }
    void apply(const GraphicsCubicCurveTo& c) {
        if (!finite({c.control1X, c.control1Y, c.control2X, c.control2Y, c.anchorX, c.anchorY})) return;
        Point p0 = pen_;
        for (int i = 1; i <= CURVE_STEPS; ++i) {
            double t = double(i) / CURVE_STEPS, u = 1 - t;
            double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
            lineTo({w0 * p0.x + w1 * c.control1X + w2 * c.control2X + w3 * c.anchorX,
                    w0 * p0.y + w1 * c.control1Y + w2 * c.control2Y + w3 * c.anchorY});
        }
    }
    void apply(const GraphicsRect& r) {
        if (!finite({r.x, r.y, r.width, r.height})) return;
        shape({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}});
    }
    void apply(const GraphicsRoundRect& r) {
        if (!finite({r.x, r.y, r.width, r.height, r.ellipseWidth, r.ellipseHeight})) return;
        double x = std::min(r.x, r.x + r.width), y = std::min(r.y, r.y + r.height);
        double w = std::abs(r.width), h = std::abs(r.height);
        double rx = std::min(std::abs(r.ellipseWidth) / 2, w / 2),
               ry = std::min(std::abs(r.ellipseHeight) / 2, h / 2);
        if (rx <= 0 || ry <= 0) return apply(GraphicsRect{x, y, w, h});
        std::vector<Point> pts;
        const double q = std::numbers::pi / 2;
        cornerPoints(pts, x + w - rx, y + ry, rx, ry, -q);
        cornerPoints(pts, x + w - rx, y + h - ry, rx, ry, 0);
        cornerPoints(pts, x + rx, y + h - ry, rx, ry, q);
        cornerPoints(pts, x + rx, y + ry, rx, ry, 2 * q);
        shape(std::move(pts));
    }
    void apply(const GraphicsCircle& c) {
        if (!finite({c.x, c.y, c.radius}) || c.radius <= 0) return;
        std::vector<Point> pts;
        ellipsePoints(pts, c.x, c.y, c.radius, c.radius);
        shape(std::move(pts));
    }
    void apply(const GraphicsEllipse& e) {
        if (!finite({e.x, e.y, e.width, e.height})) return;
        std::vector<Point> pts;
        ellipsePoints(pts, e.x + e.width / 2, e.y + e.height / 2, std::abs(e.width / 2),
                      std::abs(e.height / 2));
        shape(std::move(pts));
    }

    void lineTo(const Point& p) {
        if (!usable(p)) return;
        if (contour_.empty()) contour_.push_back(pen_);
        contour_.push_back(p);
        if (line_.empty()) line_.push_back(pen_);
        line_.push_back(p);
        pen_ = p;
    }
    // A closed subpath of its own; the pen goes back to its start.
    void shape(std::vector<Point> points) {
        endContour();
        endLine();
        // A shape whose extent overflows is left out whole, not cut.
        if (points.empty() || !std::all_of(points.begin(), points.end(), usable)) return;
        pen_ = points.front();
        if (filling_) addContour(points);
        if (stroking_) {
            points.push_back(points.front());
            addLine(std::move(points));
        }
    }
    void beginFill() {
        endFill();
        filling_ = true;
    }
    void endFill() {
        endContour();
        if (filling_ && !area_.contours.empty()) g_.areas_.push_back(std::move(area_));
        area_ = {};
        filling_ = false;
    }
    void endContour() {
        if (filling_ && contour_.size() >= 3) addContour(contour_);
        contour_.clear();
    }
    void endLine() {
        if (stroking_ && line_.size() >= 2) addLine(std::move(line_));
        line_.clear();
    }
    void addContour(const std::vector<Point>& points) {
        area_.contours.push_back(points);
        area_.box = area_.box.unionWith(boxOf(points));
    }
    void addLine(std::vector<Point> points) {
        GraphicsGeometry::Line l;
        l.box = boxOf(points);
        l.box.inflate(halfWidth_, halfWidth_);
        l.points = std::move(points);
        l.halfWidth = halfWidth_;
        g_.lines_.push_back(std::move(l));
    }

    GraphicsGeometry& g_;
    Point pen_;
    bool filling_ = false;
    GraphicsGeometry::Area area_;
    std::vector<Point> contour_;
    bool stroking_ = false;
    double halfWidth_ = 0.5;
    std::vector<Point> line_;
};

GraphicsGeometry::GraphicsGeometry(const std::vector<GraphicsCommand>& commands) {
    GraphicsGeometryBuilder(*this).run(commands);
}

bool GraphicsGeometry::hitTest(const Point& p) const {
    for (const auto& a : areas_) {
        Rectangle box = a.box;
        box.inflate(1e-9, 1e-9);
        if (box.containsPoint(p) && insideArea(a, p)) return true;
    }
    for (const auto& l : lines_) {
        if (!l.box.containsPoint(p)) continue;
        for (size_t i = 1; i < l.points.size(); ++i) {
            if (distanceToSegment(p, l.points[i - 1], l.points[i]) <= l.halfWidth) return true;
        }
    }
    return false;
}

}  // namespace rt
