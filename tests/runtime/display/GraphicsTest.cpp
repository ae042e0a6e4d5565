/*
 * Draws into the Graphics of a Shape and checks what its recorded commands then report: hits,
 * bounds with and without strokes, and the change of the owner's version. Input that is not
 * finite, or whose extent would overflow, must leave the earlier drawing usable. Tables of small
 * drawing functions, each run on a fresh Shape, keep the cases independent.
 */
#include "runtime/display/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "runtime/display/Shape.h"

namespace rt {
namespace {

// The points sit close to the edge under test. For the ellipse, (190, 5) is inside the bounding
// box, but 0.9 squared plus 0.75 squared is above 1, so it is outside the curve.
TEST(GraphicsTest, ShapesHitWhereTheyAreDrawn) {
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        Point in;
        Point out;
    } cases[] = {
        {"rectangle, left and top edges inside",
         [](Graphics& g) { g.drawRect(0, 0, 100, 50); },
         {0, 0},
         {100, 25}},
        {"circle", [](Graphics& g) { g.drawCircle(50, 50, 50); }, {50, 99}, {10, 10}},
        {"ellipse", [](Graphics& g) { g.drawEllipse(0, 0, 200, 40); }, {190, 20}, {190, 5}},
        {"rounded corner", [](Graphics& g) { g.drawRoundRect(0, 0, 100, 100, 40); }, {50, 1}, {2, 2}},
        {"even-odd hole",
         [](Graphics& g) {
             g.drawRect(0, 0, 100, 100);
             // The inner square lies within the outer one, so (50, 50) is covered twice and
             // even-odd leaves it out.
             g.drawRect(25, 25, 50, 50);
         },
         {10, 50},
         {50, 50}},
        {"non-zero path keeps the inner square",
         [](Graphics& g) {
             // Both squares run in the same direction, so their windings add up to 2 in the middle
             // instead of cancelling out.
             g.drawPath({1, 2, 2, 2, 1, 2, 2, 2},
                        {0, 0, 100, 0, 100, 100, 0, 100, 25, 25, 75, 25, 75, 75, 25, 75}, Winding::NonZero);
         },
         {50, 50},
         {150, 50}},
        {"open path closed for the fill",
         [](Graphics& g) {
             g.moveTo(0, 0);
             g.lineTo(100, 0);
             g.lineTo(0, 100);
         },
         {10, 10},
         {80, 80}},
        {"curve bulges out",
         [](Graphics& g) {
             g.moveTo(0, 0);
             // A quadratic curve reaches only half the height of its control point here: y = 50 at
             // the middle, between the two test points.
             g.curveTo(50, 100, 100, 0);
         },
         {50, 45},
         {50, 55}},
        {"a line alone, thickness 6",
         [](Graphics& g) {
             // Ends the fill that the loop began, so that only the stroke can be hit. Thickness 6
             // reaches 3 to each side of the line.
             g.endFill();
             g.lineStyle(6, 0);
             g.moveTo(0, 0);
             g.lineTo(100, 0);
         },
         {50, 2.9},
         {50, 3.5}},
    };
    for (const auto& c : cases) {
        Shape s;
        s.graphics().beginFill(0, 0);  // invisible fills hit all the same
        c.draw(s.graphics());
        EXPECT_TRUE(s.graphics().hitTest(c.in)) << c.what;
        EXPECT_FALSE(s.graphics().hitTest(c.out)) << c.what;
    }
}

TEST(GraphicsTest, BoundsWithAndWithoutStrokes) {
    Shape s;
    Graphics& g = s.graphics();
    EXPECT_TRUE(g.bounds().isEmpty());
    g.lineStyle(0);  // a hairline counts one pixel wide
    g.beginFill(0xFF0000);
    g.drawRect(10, 10, 20, 20);
    // Without arguments the line is switched off, so the circle adds no stroke. Its right edge
    // stays at 110 while the rectangle's left edge moves to 9.5, which gives the width of 100.5.
    g.lineStyle();
    g.drawCircle(100, 100, 10);
    EXPECT_EQ(g.bounds(false), Rectangle(10, 10, 100, 100));
    EXPECT_EQ(g.bounds(true), Rectangle(9.5, 9.5, 100.5, 100.5));
    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().isEmpty());
}

TEST(GraphicsTest, OutsideNumbersThatCannotBeDrawnAreDropped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Shape s;
    Graphics& g = s.graphics();
    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    g.drawRect(nan, 0, 10, 10);
    g.drawCircle(0, inf, 3);
    g.lineTo(inf, 5);
    g.drawPath({1, 2, 2}, {0, 0, 50});  // runs out of numbers
    // The shortest list decides: two alphas leave two colour stops. The ratio 300 is then held to
    // 255.
    g.beginGradientFill(GradientType::Linear, {0xFF0000, 0x00FF00, 0x0000FF}, {1, 0.5}, {0, 300, 999});
    EXPECT_EQ(g.bounds(), Rectangle(0, 0, 10, 10));
    const auto& fill = std::get<GraphicsGradientFill>(g.commands().back());
    EXPECT_EQ(fill.colors.size(), 2u);
    EXPECT_EQ(fill.ratios[1], 255);
}

// Each number finite, but their sums not: such shapes are left out, so
// bounds, hit tests and the display object's own bounds stay finite.
TEST(GraphicsTest, ShapesWhoseExtentOverflowsAreDropped) {
    // The largest double is about 1.8e308. In the line case both ends fit, but the width between
    // them, 3.4e308, does not.
    const std::vector<std::pair<const char*, std::function<void(Graphics&)>>> cases = {
        {"rect", [](Graphics& g) { g.drawRect(-1e308, 0, -1e308, 10); }},
        {"round rect", [](Graphics& g) { g.drawRoundRect(1e308, 1e308, 1e308, 1e308, 4); }},
        {"ellipse", [](Graphics& g) { g.drawEllipse(1e308, 0, 1e308, 1e308); }},
        {"circle", [](Graphics& g) { g.drawCircle(1e308, 1e308, 1e308); }},
        {"line out and back",
         [](Graphics& g) {
             g.moveTo(-1.7e308, 0);
             g.lineTo(1.7e308, 10);
         }},
        {"curve", [](Graphics& g) { g.curveTo(1.7e308, 1.7e308, -1.7e308, -1.7e308); }},
    };
    for (const auto& [name, draw] : cases) {
        SCOPED_TRACE(name);
        Shape s;
        Graphics& g = s.graphics();
        g.beginFill(0);
        g.lineStyle(2, 0);
        // A normal square goes in first, so that the hit at (5, 5) below shows that the drawing
        // before the bad shape survives.
        g.drawRect(0, 0, 10, 10);
        draw(g);
        const Rectangle b = g.bounds();
        EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) &&
                    std::isfinite(b.height))
            << b.x << " " << b.width;
        const Rectangle own = s.getBounds(nullptr);
        EXPECT_TRUE(std::isfinite(own.x) && std::isfinite(own.width) && std::isfinite(own.height));
        EXPECT_TRUE(s.hitTestPoint(5, 5, true));
    }
}

TEST(GraphicsTest, ChangesMarkTheOwner) {
    Shape s;
    uint64_t v = s.version();
    s.graphics().beginFill(0);
    EXPECT_GT(s.version(), v);
    Shape copy;
    // Copying takes over the recorded commands, here the single beginFill.
    copy.graphics().copyFrom(s.graphics());
    EXPECT_EQ(copy.graphics().commands().size(), 1u);
}

}  // namespace
}  // namespace rt
