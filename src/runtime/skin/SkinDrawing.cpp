/*
 * Turns drawing elements, one call of draw() each, into calls on a Graphics. Fill, pen position
 * and line style carry over from one element to the next, so elements must be drawn in the order
 * they are written. The line style is also remembered in stroke_, because a shape with a style of
 * its own replaces it on the Graphics and has to put it back.
 */
#include "runtime/skin/SkinDrawing.h"

#include <array>
#include <numbers>

namespace rt {

namespace {

// A name added here needs a branch in draw() or shape() as well, since both treat whatever they do
// not recognise as the last case, down to an open polyline.
constexpr std::array COMMANDS = {"fill",   "gradient", "endFill", "line",    "noLine",
                                 "moveTo", "lineTo",   "curveTo", "cubicTo", "rect",
                                 "circle", "ellipse",  "polygon", "polyline"};

}  // namespace

bool SkinDrawing::isCommand(std::string_view element) {
    for (std::string_view c : COMMANDS) {
        if (c == element) return true;
    }
    return false;
}

void SkinDrawing::draw(const SkinAttributes& a) {
    if (!a.node().children().empty()) a.fail("holds no elements");
    std::string e = a.node().name();
    Graphics& g = graphics_;
    if (e == "fill") {
        a.allowOnly({"color", "alpha"});
        g.beginFill(a.color("color", 0x000000), a.number("alpha", 1, 0, 1));
    } else if (e == "gradient") {
        gradient(a);
    } else if (e == "endFill") {
        a.allowOnly({});
        g.endFill();
    } else if (e == "line") {
        line(a);
    } else if (e == "noLine") {
        a.allowOnly({});
        // stroke_ is reset too, not only the Graphics; otherwise the next styled shape would bring
        // the old line back when it restores the style.
        stroke_ = GraphicsStroke();
        applyStroke(stroke_);
    } else if (e == "moveTo" || e == "lineTo") {
        a.allowOnly({"x", "y"});
        double x = a.number("x", 0), y = a.number("y", 0);
        e == "moveTo" ? g.moveTo(x, y) : g.lineTo(x, y);
    } else if (e == "curveTo") {
        a.allowOnly({"cx", "cy", "x", "y"});
        g.curveTo(a.number("cx", 0), a.number("cy", 0), a.number("x", 0), a.number("y", 0));
    } else if (e == "cubicTo") {
        a.allowOnly({"c1x", "c1y", "c2x", "c2y", "x", "y"});
        g.cubicCurveTo(a.number("c1x", 0), a.number("c1y", 0), a.number("c2x", 0), a.number("c2y", 0),
                       a.number("x", 0), a.number("y", 0));
    } else {
        shape(a, e);
    }
}

void SkinDrawing::gradient(const SkinAttributes& a) {
    a.allowOnly({"type", "colors", "alphas", "ratios", "x", "y", "width", "height", "rotation", "spread"});
    std::vector<uint32_t> colors = a.colors("colors", 16);
    if (colors.size() < 2) a.fail("needs two to sixteen \"colors\"");
    // Without "alphas" every colour is opaque.
    std::vector<double> alphas =
        a.has("alphas") ? a.numbers("alphas", 16) : std::vector<double>(colors.size(), 1);
    std::vector<double> ratios;
    if (a.has("ratios")) {
        ratios = a.numbers("ratios", 16);
    } else {
        // Without "ratios" the colours are spread evenly over 0 to 255: three of them get 0, 127.5
        // and 255. The check for two colours above keeps the divisor from being zero.
        for (size_t i = 0; i < colors.size(); ++i) ratios.push_back(255.0 * i / (colors.size() - 1));
    }
    // The three lists are read in parallel, one entry per colour, so they must be equally long
    // before they reach the fill.
    if (alphas.size() != colors.size() || ratios.size() != colors.size())
        a.fail("needs as many \"alphas\" and \"ratios\" as \"colors\"");
    for (double v : alphas) {
        if (v < 0 || v > 1) a.fail("\"alphas\" lie in 0 .. 1");
    }
    for (double v : ratios) {
        if (v < 0 || v > 255) a.fail("\"ratios\" lie in 0 .. 255");
    }
    Matrix box;
    // The library gives the rotation in degrees and the box takes radians: 90 becomes about 1.571.
    box.createGradientBox(a.number("width", 100, 0), a.number("height", 100, 0),
                          a.number("rotation", 0) * std::numbers::pi / 180, a.number("x", 0),
                          a.number("y", 0));
    auto type = a.choice("type", {"linear", "radial"}, 0) == 0 ? GradientType::Linear : GradientType::Radial;
    // choice() answers the index of the word, which is cast straight to the enum. The order of the
    // words must therefore stay that of SpreadMethod; the casts for caps and joints in line()
    // depend on the same match.
    auto spread = static_cast<SpreadMethod>(a.choice("spread", {"pad", "reflect", "repeat"}, 0));
    graphics_.beginGradientFill(type, std::move(colors), std::move(alphas), std::move(ratios), box, spread);
}

void SkinDrawing::line(const SkinAttributes& a) {
    a.allowOnly({"thickness", "color", "alpha", "caps", "joints", "miterLimit"});
    // Each field is written, so an omitted attribute falls back to its default here and not to the
    // value of the previous line element.
    stroke_.thickness = a.number("thickness", 1, 0, 255);
    stroke_.color = a.color("color", 0x000000);
    stroke_.alpha = a.number("alpha", 1, 0, 1);
    stroke_.caps = static_cast<CapsStyle>(a.choice("caps", {"round", "none", "square"}, 0));
    stroke_.joints = static_cast<JointStyle>(a.choice("joints", {"round", "bevel", "miter"}, 0));
    stroke_.miterLimit = a.number("miterLimit", 3, 1, 255);
    applyStroke(stroke_);
}

void SkinDrawing::shape(const SkinAttributes& a, std::string_view e) {
    Graphics& g = graphics_;
    // Only fill or stroke gives a shape its own style. With strokeWidth or fillAlpha alone it is
    // still drawn in the style in progress.
    bool styled = a.has("fill") || a.has("stroke");
    if (styled) {
        g.endFill();
        // Stays at the default stroke when the shape has a fill only, so the line style in force
        // does not outline it.
        GraphicsStroke own;
        if (a.has("stroke")) {
            own.thickness = a.number("strokeWidth", 1, 0, 255);
            own.color = a.color("stroke", 0x000000);
            own.alpha = a.number("strokeAlpha", 1, 0, 1);
        }
        applyStroke(own);
        if (a.has("fill")) g.beginFill(a.color("fill", 0), a.number("fillAlpha", 1, 0, 1));
    }
    if (e == "rect") {
        a.allowOnly({"x", "y", "width", "height", "radius", "fill", "fillAlpha", "stroke", "strokeWidth",
                     "strokeAlpha"});
        double x = a.number("x", 0), y = a.number("y", 0);
        double w = a.number("width", 0, 0), h = a.number("height", 0, 0);
        double r = a.number("radius", 0, 0);
        // The radius is doubled because drawRoundRect takes the full width of the corner ellipse:
        // radius 8 is passed as 16.
        r > 0 ? g.drawRoundRect(x, y, w, h, 2 * r) : g.drawRect(x, y, w, h);
    } else if (e == "circle") {
        a.allowOnly({"x", "y", "radius", "fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha"});
        g.drawCircle(a.number("x", 0), a.number("y", 0), a.number("radius", 0, 0));
    } else if (e == "ellipse") {
        a.allowOnly(
            {"x", "y", "width", "height", "fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha"});
        g.drawEllipse(a.number("x", 0), a.number("y", 0), a.number("width", 0, 0), a.number("height", 0, 0));
    } else {
        a.allowOnly({"points", "fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha"});
        points(a, e == "polygon");
    }
    if (styled) {
        g.endFill();
        // stroke_ was not touched by the shape's own stroke, so it still holds the style to return
        // to. The fill ended above is not resumed; unstyled shapes after this one need a new fill
        // element.
        applyStroke(stroke_);
    }
}

void SkinDrawing::points(const SkinAttributes& a, bool close) {
    // The limit counts numbers, two to a point, so 4096 points may give 8192 values.
    std::vector<double> p = a.numbers("points", 2 * MAX_POINTS);
    // Must come before the indexing below: it guarantees a first point, and a y for each x.
    if (p.size() < 4 || p.size() % 2 != 0) a.fail("needs \"points\" as x,y pairs, two at least");
    graphics_.moveTo(p[0], p[1]);
    for (size_t i = 2; i < p.size(); i += 2) graphics_.lineTo(p[i], p[i + 1]);
    // For the points 0,0 10,0 10,10 a polygon gets this third line back to 0,0, while a polyline
    // stops at 10,10.
    if (close) graphics_.lineTo(p[0], p[1]);
}

}  // namespace rt
