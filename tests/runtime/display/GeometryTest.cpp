/*
 * Checks the arithmetic of matrices, rectangles and colour transforms on small values that can be
 * followed by hand. Much of it is about order, since combining two transforms the other way round
 * gives another result, and about how empty or flat input is treated.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

namespace rt {
namespace {

TEST(MatrixTest, ConcatAppliesThisMatrixFirst) {
    Matrix scale(2, 0, 0, 2, 0, 0);
    Matrix move(1, 0, 0, 1, 10, 0);
    // Scaling first gives (2, 2) and then (12, 2); moving first gives (11, 1) and then (22, 2).
    Point p = scale.then(move).transformPoint({1, 1});
    EXPECT_EQ(p, Point(12, 2));
    p = move.then(scale).transformPoint({1, 1});
    EXPECT_EQ(p, Point(22, 2));

    Matrix m;
    m.createBox(2, 3, std::numbers::pi / 6, 5, -7);
    Matrix inverse = m;
    ASSERT_TRUE(inverse.invert());
    Point back = inverse.transformPoint(m.transformPoint({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-12);
    EXPECT_NEAR(back.y, 4, 1e-12);
    // With a zero x scale there is no inverse; invert() reports that and leaves the matrix as it
    // was.
    Matrix flat(0, 0, 0, 1, 0, 0);
    EXPECT_FALSE(flat.invert());
    EXPECT_EQ(flat, Matrix(0, 0, 0, 1, 0, 0));
}

TEST(MatrixTest, TransformedRectanglesAreBoundingBoxes) {
    Matrix m;
    m.rotate(std::numbers::pi / 4);
    // The corner (0, 10) turns to x = -7.07 and (10, 0) to x = 7.07, hence the width of 14.14.
    Rectangle r = m.transformRect({0, 0, 10, 10});
    EXPECT_NEAR(r.x, -7.0710678, 1e-6);
    EXPECT_NEAR(r.width, 14.1421356, 1e-6);
    EXPECT_TRUE(m.transformRect({}).isEmpty());
    Matrix g;
    g.createGradientBox(200, 100, 0, 10, 20);
    EXPECT_EQ(g.transformPoint({-819.2, -819.2}), Point(10, 20));
}

TEST(RectangleTest, UnionSkipsEmptyIntersectionCanBeEmpty) {
    Rectangle a(0, 0, 10, 10), b(20, 5, 10, 10);
    EXPECT_EQ(Rectangle().unionWith(a), a);
    // An empty rectangle must not stretch the union to its position at (100, 100).
    EXPECT_EQ(a.unionWith(Rectangle(100, 100, 0, 5)), a);
    EXPECT_EQ(a.unionWith(b), Rectangle(0, 0, 30, 15));
    EXPECT_TRUE(a.intersection(b).isEmpty());
    EXPECT_EQ(a.intersection(Rectangle(5, 5, 10, 10)), Rectangle(5, 5, 5, 5));
    // Left and top edges belong to the rectangle, right and bottom edges do not.
    EXPECT_TRUE(a.contains(0, 0));
    EXPECT_FALSE(a.contains(10, 5));
}

TEST(ColorTransformTest, ConcatAppliesTheSecondAfter) {
    ColorTransform half(0.5, 0.5, 0.5, 1, 10, 0, 0, 0);
    ColorTransform tint;
    tint.setColor(0x00FF00);
    ColorTransform both = half;
    both.concat(tint);
    EXPECT_EQ(both.apply(0xFF808080), tint.apply(half.apply(0xFF808080)));
    half.concat(ColorTransform(2, 2, 2, 1));
    EXPECT_EQ(half.apply(0xFF102030), 0xFF242030u);  // (16 * .5 + 10) * 2 = 36
    EXPECT_EQ(tint.color(), 0x00FF00u);
}

}  // namespace
}  // namespace rt
