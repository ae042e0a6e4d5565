/*
 * Turns a list of drawing commands into Cairo fills, strokes and clips. forEachRun cuts the list
 * at fill boundaries, and a PathWriter replays each run's geometry into the current path while it
 * tracks the pen, which carries over from run to run. Painting replays a filled run twice, once
 * for the area and once for the lines, because a change of line style must split the line path but
 * not the fill. Paths are built under the shape's matrix, and the identity is put back afterwards.
 */
#include "runtime/render/GraphicsPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/CairoMatrix.h"
#include "runtime/render/CairoPtr.h"

namespace rt {

namespace {

// The half-length of the gradient box's side, in the gradient's own units.
constexpr double GRADIENT_HALF = 819.2;
// Control-point distance of a cubic quarter ellipse, as a fraction of the radius.
constexpr double KAPPA = 0.5522847498307936;

// PathWriter drops a command whole when one of its numbers is NaN or infinite. The pen stays where
// it was, so the commands after it still start from a usable point.
bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

void setSourceColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// An end-fill command closes a run just as a new fill does; the run it opens has no fill.
bool isBoundary(const GraphicsCommand& c) {
    return std::holds_alternative<GraphicsSolidFill>(c) || std::holds_alternative<GraphicsGradientFill>(c) ||
           std::holds_alternative<GraphicsEndFill>(c);
}

bool isFill(const GraphicsCommand& c) {
    return std::holds_alternative<GraphicsSolidFill>(c) || std::holds_alternative<GraphicsGradientFill>(c);
}

// Defined by exclusion, so a lone move-to counts as geometry, and so would a new kind of command
// unless it is ruled out here.
bool isGeometry(const GraphicsCommand& c) {
    return !isBoundary(c) && !std::holds_alternative<GraphicsStroke>(c) &&
           !std::holds_alternative<GraphicsWinding>(c);
}

// A closed ellipse around (cx, cy) of four cubic quarters, clockwise on
// screen from its rightmost point.
void ellipseArcs(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_move_to(cr, cx + rx, cy);
    // For a circle of radius 100 around the origin, this quarter leaves (100, 0) with controls
    // (100, 55.2) and (55.2, 100) and ends at (0, 100), which is downwards on screen.
    cairo_curve_to(cr, cx + rx, cy + ry * KAPPA, cx + rx * KAPPA, cy + ry, cx, cy + ry);
    cairo_curve_to(cr, cx - rx * KAPPA, cy + ry, cx - rx, cy + ry * KAPPA, cx - rx, cy);
    cairo_curve_to(cr, cx - rx, cy - ry * KAPPA, cx - rx * KAPPA, cy - ry, cx, cy - ry);
    cairo_curve_to(cr, cx + rx * KAPPA, cy - ry, cx + rx, cy - ry * KAPPA, cx + rx, cy);
    cairo_close_path(cr);
}

// Adds geometry commands to the current path and moves the pen as the
// command list defines it; the path always has a current point at the pen.
struct PathWriter {
    cairo_t* cr;
    // The end of the last accepted command, in the shape's units. Quadratic curves are computed
    // from it, and begin() restarts a path there.
    Point pen;

    void operator()(const GraphicsMoveTo& m) {
        if (!finite({m.x, m.y})) return;
        cairo_move_to(cr, m.x, m.y);
        pen = {m.x, m.y};
    }
    void operator()(const GraphicsLineTo& l) {
        if (!finite({l.x, l.y})) return;
        cairo_line_to(cr, l.x, l.y);
        pen = {l.x, l.y};
    }
    // Each cubic control lies two thirds of the way from an end point to the single control. From
    // pen (0, 0) with control (30, 60) and anchor (60, 0), they are (20, 40) and (40, 40).
    void operator()(const GraphicsCurveTo& q) {
        if (!finite({q.controlX, q.controlY, q.anchorX, q.anchorY})) return;
        // The quadratic curve as the cubic with the same shape.
        cairo_curve_to(cr, pen.x + 2.0 / 3 * (q.controlX - pen.x), pen.y + 2.0 / 3 * (q.controlY - pen.y),
                       q.anchorX + 2.0 / 3 * (q.controlX - q.anchorX),
                       q.anchorY + 2.0 / 3 * (q.controlY - q.anchorY), q.anchorX, q.anchorY);
        pen = {q.anchorX, q.anchorY};
    }
    void operator()(const GraphicsCubicCurveTo& c) {
        if (!finite({c.control1X, c.control1Y, c.control2X, c.control2Y, c.anchorX, c.anchorY})) return;
        cairo_curve_to(cr, c.control1X, c.control1Y, c.control2X, c.control2Y, c.anchorX, c.anchorY);
        pen = {c.anchorX, c.anchorY};
    }
    void operator()(const GraphicsRect& r) {
        if (!finite({r.x, r.y, r.width, r.height})) return;
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        // Cairo closes the rectangle and returns its current point to (x, y), so the pen must
        // follow it there.
        pen = {r.x, r.y};
    }
    void operator()(const GraphicsRoundRect& r) {
        if (!finite({r.x, r.y, r.width, r.height, r.ellipseWidth, r.ellipseHeight})) return;
        // A negative size reaches back from (x, y): x 100 with width -40 becomes x 60 with width
        // 40. The corner arithmetic below relies on sizes that are not negative.
        double x = std::min(r.x, r.x + r.width), y = std::min(r.y, r.y + r.height);
        double w = std::abs(r.width), h = std::abs(r.height);
        // The radius is half the ellipse size, held to half the side so that opposite corners
        // cannot overlap. A width of 40 with an ellipse width of 100 gives 20, not 50.
        double rx = std::min(std::abs(r.ellipseWidth) / 2, w / 2);
        double ry = std::min(std::abs(r.ellipseHeight) / 2, h / 2);
        // With no radius in one direction there is no corner to round. The pen then ends at the
        // top left, not at the right end of the top edge.
        if (rx <= 0 || ry <= 0) return (*this)(GraphicsRect{x, y, w, h});
        // These distances are measured from the corner, not from the arc's centre: a radius of 10
        // puts each control about 4.48 from the corner.
        double kx = rx * (1 - KAPPA), ky = ry * (1 - KAPPA);
        double r0 = x + w, b0 = y + h;
        cairo_move_to(cr, r0 - rx, y);
        cairo_curve_to(cr, r0 - kx, y, r0, y + ky, r0, y + ry);
        cairo_line_to(cr, r0, b0 - ry);
        cairo_curve_to(cr, r0, b0 - ky, r0 - kx, b0, r0 - rx, b0);
        cairo_line_to(cr, x + rx, b0);
        cairo_curve_to(cr, x + kx, b0, x, b0 - ky, x, b0 - ry);
        cairo_line_to(cr, x, y + ry);
        cairo_curve_to(cr, x, y + ky, x + kx, y, x + rx, y);
        cairo_close_path(cr);
        pen = {r0 - rx, y};
    }
    void operator()(const GraphicsCircle& c) {
        if (!finite({c.x, c.y, c.radius}) || c.radius <= 0) return;
        ellipseArcs(cr, c.x, c.y, c.radius, c.radius);
        pen = {c.x + c.radius, c.y};
    }
    void operator()(const GraphicsEllipse& e) {
        if (!finite({e.x, e.y, e.width, e.height})) return;
        // The centre uses the signed size and the radii its absolute value, so x 100 with width
        // -40 gives centre 80 and radius 20.
        double rx = std::abs(e.width / 2), ry = std::abs(e.height / 2);
        double cx = e.x + e.width / 2, cy = e.y + e.height / 2;
        ellipseArcs(cr, cx, cy, rx, ry);
        pen = {cx + rx, cy};
    }
    // Catches the commands that add nothing to a path, such as fills and line styles, so that
    // std::visit has an overload for each kind. A geometry command without its own overload would
    // end here silently.
    template <typename T>
    void operator()(const T&) {}

    // Starting at the pen lets a run open with a line or curve and no move-to; that segment then
    // continues from where the last command ended.
    void begin() {
        cairo_new_path(cr);
        cairo_move_to(cr, pen.x, pen.y);
    }
};

// Null means there is nothing to paint with, either for want of colours or because Cairo reports
// an error. Alphas and ratios are read at the colours' indices, so both lists must be at least as
// long.
CairoPatternPtr gradientPattern(const GraphicsGradientFill& g) {
    if (g.colors.empty()) return nullptr;
    Matrix inverse = g.matrix;
    bool mapped = finite({g.matrix.a, g.matrix.b, g.matrix.c, g.matrix.d, g.matrix.tx, g.matrix.ty}) &&
                  inverse.invert();
    if (!mapped || g.colors.size() == 1) {
        // A gradient squeezed to nothing shows its last colour.
        uint32_t c = g.colors.back();
        return CairoPatternPtr(cairo_pattern_create_rgba(
            ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, g.alphas.back()));
    }
    // The line or circles are fixed in the gradient's own units, from -819.2 to 819.2 or from the
    // centre out to 819.2. Position, size and rotation come from the matrix alone.
    CairoPatternPtr p(g.type == GradientType::Linear
                          ? cairo_pattern_create_linear(-GRADIENT_HALF, 0, GRADIENT_HALF, 0)
                          : cairo_pattern_create_radial(0, 0, 0, 0, 0, GRADIENT_HALF));
    for (size_t i = 0; i < g.colors.size(); ++i) {
        uint32_t c = g.colors[i];
        cairo_pattern_add_color_stop_rgba(p.get(), g.ratios[i] / 255, ((c >> 16) & 0xFF) / 255.0,
                                          ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, g.alphas[i]);
    }
    cairo_pattern_set_extend(p.get(), g.spread == SpreadMethod::Pad       ? CAIRO_EXTEND_PAD
                                      : g.spread == SpreadMethod::Reflect ? CAIRO_EXTEND_REFLECT
                                                                          : CAIRO_EXTEND_REPEAT);
    // Cairo's pattern matrix maps from the shape's space to the pattern's, the opposite way to the
    // fill's matrix, which is why the inverse goes in.
    cairo_matrix_t m = CairoMatrix::of(inverse);
    cairo_pattern_set_matrix(p.get(), &m);
    if (cairo_pattern_status(p.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return p;
}

// Sets the source for a fill command; false when it paints nothing.
bool setFillSource(cairo_t* cr, const GraphicsCommand& fill) {
    if (const auto* s = std::get_if<GraphicsSolidFill>(&fill)) {
        if (s->alpha <= 0) return false;
        setSourceColor(cr, s->color, s->alpha);
        return true;
    }
    CairoPatternPtr p = gradientPattern(std::get<GraphicsGradientFill>(fill));
    if (!p) return false;
    // Cairo ties the pattern to the matrix in force at this call, so the shape's matrix must still
    // be set. The context keeps its own reference, which lets p be released here.
    cairo_set_source(cr, p.get());
    return true;
}

// Uses up the current path whether or not it draws: a missing style, a NaN thickness or an alpha
// of 0 discards the path, so no segment leaks into the next stroke.
void stroke(cairo_t* cr, const GraphicsStroke* style) {
    if (!style || std::isnan(style->thickness) || style->alpha <= 0) {
        cairo_new_path(cr);
        return;
    }
    cairo_set_line_cap(cr, style->caps == CapsStyle::None     ? CAIRO_LINE_CAP_BUTT
                           : style->caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                              : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, style->joints == JointStyle::Bevel   ? CAIRO_LINE_JOIN_BEVEL
                            : style->joints == JointStyle::Miter ? CAIRO_LINE_JOIN_MITER
                                                                 : CAIRO_LINE_JOIN_ROUND);
    cairo_set_miter_limit(cr, style->miterLimit);
    setSourceColor(cr, style->color, style->alpha);
    // Cairo reads the matrix when it strokes, not when the path is built, so this width scales
    // with the shape: 2 under a doubling matrix covers 4 device pixels.
    if (style->thickness > 0) {
        cairo_set_line_width(cr, style->thickness);
        cairo_stroke(cr);
        return;
    }
    // The path keeps its device coordinates while the matrix changes, so the
    // hairline's width is taken in device pixels.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The caller may still have segments of the same run to add, and they come in the shape's
    // units.
    cairo_set_matrix(cr, &m);
}

// Walks the list run by run: a run is the commands between two fill
// boundaries, filled by the fill that opens it (if any).
template <typename Visit>
void forEachRun(const std::vector<GraphicsCommand>& commands, Visit visit) {
    // For move, fill, line, end the visits are (null, 0, 1), (fill, 2, 3) and (null, 4, 4).
    // Commands before the first boundary thus form a run without a fill, and an empty run is still
    // visited.
    size_t i = 0;
    while (i < commands.size()) {
        const GraphicsCommand* fill = nullptr;
        if (isBoundary(commands[i])) {
            if (isFill(commands[i])) fill = &commands[i];
            // Stepping over the boundary keeps the loop moving when two of them stand side by
            // side.
            ++i;
        }
        size_t j = i;
        while (j < commands.size() && !isBoundary(commands[j])) ++j;
        visit(fill, i, j);
        i = j;
    }
}

// Builds the fill path of commands [begin, end) from the pen; returns its rule.
cairo_fill_rule_t fillPath(PathWriter& writer, const std::vector<GraphicsCommand>& commands, size_t begin,
                           size_t end) {
    // Cairo fills a whole path by one rule, so the last winding command in the run decides for all
    // of it. The next run starts from even-odd again.
    cairo_fill_rule_t rule = CAIRO_FILL_RULE_EVEN_ODD;
    writer.begin();
    for (size_t k = begin; k < end; ++k) {
        if (const auto* w = std::get_if<GraphicsWinding>(&commands[k])) {
            rule = w->winding == Winding::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
        } else {
            // The writer is passed by reference, so the caller sees where its pen ended.
            std::visit(writer, commands[k]);
        }
    }
    return rule;
}

bool drawsArea(const std::vector<GraphicsCommand>& commands, size_t begin, size_t end) {
    return std::any_of(commands.begin() + begin, commands.begin() + end, isGeometry);
}

}  // namespace

const Graphics* GraphicsPainter::graphicsOf(const DisplayObject& object) {
    if (const auto* s = dynamic_cast<const Shape*>(&object)) return &s->graphics();
    if (const auto* s = dynamic_cast<const Sprite*>(&object)) return &s->graphics();
    return nullptr;
}

void GraphicsPainter::paint(cairo_t* cr, const Matrix& toDevice,
                            const std::vector<GraphicsCommand>& commands) {
    cairo_matrix_t m = CairoMatrix::of(toDevice);
    cairo_set_matrix(cr, &m);
    Point pen;
    // Points into the command list and outlives the run, so a line style set before a fill still
    // applies inside it.
    const GraphicsStroke* style = nullptr;
    forEachRun(commands, [&](const GraphicsCommand* fill, size_t begin, size_t end) {
        if (fill && drawsArea(commands, begin, end)) {
            // This writer works on a copy of the pen, so the line pass below can start from the
            // same point as the fill.
            PathWriter writer{cr, pen};
            cairo_fill_rule_t rule = fillPath(writer, commands, begin, end);
            if (setFillSource(cr, *fill)) {
                cairo_set_fill_rule(cr, rule);
                cairo_fill(cr);
            }
            // When the fill paints nothing, the path has not been consumed and would otherwise
            // stay in the context.
            cairo_new_path(cr);
        }
        // The lines of the run, over its fill.
        PathWriter writer{cr, pen};
        writer.begin();
        for (size_t k = begin; k < end; ++k) {
            if (const auto* s = std::get_if<GraphicsStroke>(&commands[k])) {
                // The segments gathered so far belong to the old style, so they are stroked before
                // the switch. The new path then starts at the pen, which keeps the next segment
                // joined in position.
                stroke(cr, style);
                style = s;
                writer.begin();
            } else {
                std::visit(writer, commands[k]);
            }
        }
        stroke(cr, style);
        // Only the line pass hands its pen on, since it runs for filled and unfilled runs alike.
        pen = writer.pen;
    });
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
}

void GraphicsPainter::paintMaskShape(cairo_t* cr, const Matrix& toDevice,
                                     const std::vector<GraphicsCommand>& commands) {
    cairo_matrix_t m = CairoMatrix::of(toDevice);
    cairo_set_matrix(cr, &m);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    // One writer serves all the runs: without a line pass nothing is replayed, so its pen simply
    // carries on.
    PathWriter writer{cr, {}};
    forEachRun(commands, [&](const GraphicsCommand* fill, size_t begin, size_t end) {
        // Built even for a run without a fill, because a later fill may start from where this run
        // leaves the pen.
        cairo_fill_rule_t rule = fillPath(writer, commands, begin, end);
        if (fill) {
            cairo_set_fill_rule(cr, rule);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
    });
    cairo_identity_matrix(cr);
}

int GraphicsPainter::fillCount(const std::vector<GraphicsCommand>& commands) {
    int n = 0;
    forEachRun(commands, [&](const GraphicsCommand* fill, size_t begin, size_t end) {
        if (fill && drawsArea(commands, begin, end)) ++n;
    });
    return n;
}

bool GraphicsPainter::clipToFill(cairo_t* cr, const Matrix& toDevice,
                                 const std::vector<GraphicsCommand>& commands) {
    // Decided before the context is touched, so a false result leaves its matrix, path and clip as
    // they were.
    if (fillCount(commands) > 1) return false;
    cairo_matrix_t m = CairoMatrix::of(toDevice);
    cairo_set_matrix(cr, &m);
    cairo_new_path(cr);
    PathWriter writer{cr, {}};
    bool found = false;
    forEachRun(commands, [&](const GraphicsCommand* fill, size_t begin, size_t end) {
        if (found) return;
        if (fill && drawsArea(commands, begin, end)) {
            cairo_fill_rule_t rule = fillPath(writer, commands, begin, end);
            cairo_set_fill_rule(cr, rule);
            // The path and its fill rule stay in the context for the clip after the loop; later
            // runs return at once so as not to disturb them.
            found = true;
            return;
        }
        // The pen still moves through runs without a fill.
        fillPath(writer, commands, begin, end);
        cairo_new_path(cr);
    });
    cairo_identity_matrix(cr);
    // The path already holds device coordinates, so resetting the matrix did not move it. If no
    // fill drew an area the path is empty, and clipping to it hides everything.
    cairo_clip(cr);
    return true;
}

}  // namespace rt
