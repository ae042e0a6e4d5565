/*
 * Draws vector shapes through the renderer and checks single pixels of the surface, with no
 * reference pictures. The fixture puts one shape on a 64 by 64 stage; a test draws into its
 * graphics, calls renderFrame and reads colours back with pixel(). The table-driven test compares
 * those pixels with what hitTest says of the same points. The others check line widths under
 * scaling and colours along gradients against worked-out values.
 */
#include "runtime/render/GraphicsPainter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <numbers>

#include "RenderWorld.h"

namespace rt {
namespace {

// The RenderWorld base is built before the members, so stage exists when the constructor adds the
// shape. g refers into shape and has to be declared after it.
struct GraphicsPainterTest : ::testing::Test, test::RenderWorld {
    std::shared_ptr<Shape> shape = std::make_shared<Shape>();
    Graphics& g = shape->graphics();
    GraphicsPainterTest() { stage->addChild(shape); }
};

// What is drawn follows the rules the hit test answers by: every pixel whose
// centre and corners the hit test places on one side is drawn (or left) so.
TEST_F(GraphicsPainterTest, DrawnAreasAgreeWithHitTests) {
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
    };
    const Case cases[] = {
        {"rect, circle, ellipse",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.drawRect(2, 2, 20, 12);
             g.drawCircle(40, 12, 9.5);
             g.drawEllipse(4, 30, 28, 14);
         }},
        {"round rect with flattened corners",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.drawRoundRect(4, 4, 50, 40, 30, 16);
         }},
        {"overlapping subpaths cancel by even-odd",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.drawRect(4, 4, 30, 30);
             g.drawRect(14, 14, 30, 30);
         }},
        {"a path with the non-zero rule keeps its centre",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             std::vector<double> star;
             for (int i = 0; i < 5; ++i) {
                 // Each step turns by 4 * 180 / 5 = 144 degrees, starting at the top, so an edge
                 // skips a point and the outline goes round the centre twice. Even-odd would leave
                 // a hole there.
                 double t = i * 4 * std::numbers::pi / 5 - std::numbers::pi / 2;
                 star.push_back(32 + 28 * std::cos(t));
                 star.push_back(32 + 28 * std::sin(t));
             }
             g.drawPath({1, 2, 2, 2, 2}, star, Winding::NonZero);
         }},
        {"an open subpath is closed, curves follow the pen",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.moveTo(4, 60);
             g.curveTo(32, -20, 60, 60);
             g.beginFill(0x00FF00);
             g.cubicCurveTo(60, 0, 4, 0, 4, 60);  // from where the last fill left the pen
         }},
        {"a shape leaves the pen at its start",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.drawRect(10, 10, 20, 20);
             // With the pen back at (10, 10) this adds the triangle (10, 10), (50, 50), (10, 50).
             // It covers the lower left half of the square, which cancels by even-odd.
             g.lineTo(50, 50);
             g.lineTo(10, 50);
         }},
        {"thick strokes with round ends",
         [](Graphics& g) {
             g.lineStyle(6, 0x0000FF);
             g.moveTo(8, 8);
             g.lineTo(56, 20);
             g.lineTo(20, 56);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one shape, so the previous drawing has to go first.
        g.clear();
        c.draw(g);
        renderer->renderFrame();
        int wrong = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                bool in = g.hitTest({x + 0.5, y + 0.5});
                // Corners of a square turned a little, so no straight edge
                // through the centre can miss them all.
                bool clear = true;
                for (Point d : {Point(-0.7, -0.3), Point(0.3, -0.7), Point(0.7, 0.3), Point(-0.3, 0.7)})
                    clear = clear && g.hitTest({x + 0.5 + d.x, y + 0.5 + d.y}) == in;
                if (!clear) continue;
                uint32_t a = pixel(x, y) >> 24;
                // The margin of 55 at either end of 0 to 255 allows for antialiasing. Messages
                // stop after three bad pixels, while the count goes on.
                if ((in ? a < 200 : a > 55) && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": hit " << in << ", alpha " << a;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(GraphicsPainterTest, AHairlineIsOneDevicePixelAtAnyScale) {
    shape->setScaleX(4);
    shape->setScaleY(4);
    g.lineStyle(0, 0x000000);
    // 2.125 * 4 = 8.5 is the middle of row 8. At y = 2 the line would lie on the border between
    // rows 7 and 8.
    g.moveTo(1, 2.125);  // device row 8
    g.lineTo(10, 2.125);
    g.lineStyle(1, 0x000000);
    g.moveTo(1, 8);  // device rows 30 to 33
    g.lineTo(10, 8);
    renderer->renderFrame();
    EXPECT_EQ(pixel(20, 7), 0u);
    EXPECT_EQ(pixel(20, 8), 0xFF000000u);
    EXPECT_EQ(pixel(20, 9), 0u);
    EXPECT_EQ(pixel(20, 29), 0u);
    EXPECT_EQ(pixel(20, 30), 0xFF000000u);
    EXPECT_EQ(pixel(20, 33), 0xFF000000u);
    EXPECT_EQ(pixel(20, 34), 0u);
}

TEST_F(GraphicsPainterTest, GradientsRunThroughTheirBox) {
    Matrix box;
    box.createGradientBox(64, 20);
    g.beginGradientFill(GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, box);
    g.drawRect(0, 0, 64, 20);
    Matrix round;
    // The centre is (32, 42) and the radius 20. Pixel (13, 60) is about 26 away, past the last
    // stop, so it takes that stop's alpha of 0.
    round.createGradientBox(40, 40, 0, 12, 22);
    g.beginGradientFill(GradientType::Radial, {0xFFFFFF, 0x000000}, {1, 0}, {0, 255}, round);
    g.drawRect(12, 22, 40, 40);
    renderer->renderFrame();
    auto channel = [this](int x, int y, int shift) { return int((pixel(x, y) >> shift) & 0xFF); };
    EXPECT_GT(channel(1, 10, 16), 245);
    EXPECT_GT(channel(62, 10, 0), 245);
    // The centre of pixel 32 is 32.5 / 64 = 0.51 of the way along, which gives red about 126 and
    // blue about 129.
    EXPECT_NEAR(channel(32, 10, 16), 128, 6);
    EXPECT_NEAR(channel(32, 10, 0), 128, 6);
    EXPECT_GT(pixel(32, 42) >> 24, 245u);  // white and opaque at the centre
    EXPECT_LT(pixel(13, 60) >> 24, 10u);   // transparent at the corner
}

}  // namespace
}  // namespace rt
