#include "runtime/display/DisplayObject.h"

#include <gtest/gtest.h>

#include "StageWorld.h"

namespace rt {
namespace {

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

struct DisplayObjectTest : ::testing::Test, test::StageWorld {};

TEST_F(DisplayObjectTest, BoundsThroughTransforms) {
    auto parent = box(100, 100, 10, 10);
    parent->setScaleX(2);
    auto child = box(5, 5, 100, 50);
    child->setRotation(90);  // the 100 x 50 box turns to lie along -x from its origin
    parent->addChild(child);
    stage->addChild(parent);
    expectRect(child->getBounds(parent.get()), -45, 5, 50, 100);
    expectRect(child->getBounds(nullptr), 100 + 2 * -45, 105, 100, 100);
    expectRect(child->getBounds(child.get()), 0, 0, 100, 50);
    expectRect(parent->getBounds(parent.get()), -45, 0, 55, 105);
    EXPECT_NEAR(parent->width(), 110, 1e-9);
    parent->setWidth(55);
    EXPECT_NEAR(parent->scaleX(), 1, 1e-9);
}

TEST_F(DisplayObjectTest, StrokesCountInBoundsButNotInRect) {
    auto s = art(0, 0, 100, 100);
    s->graphics().lineStyle(4, 0);
    s->graphics().drawRect(0, 0, 100, 100);
    expectRect(s->getBounds(s.get()), -2, -2, 104, 104);
    expectRect(s->getRect(s.get()), 0, 0, 100, 100);
}

TEST_F(DisplayObjectTest, PointsRoundTripThroughTheTree) {
    auto a = box(30, 40, 10, 10);
    a->setRotation(30);
    a->setScaleY(-1.5);
    auto b = box(7, -3, 10, 10);
    b->setScaleX(0.25);
    a->addChild(b);
    stage->addChild(a);
    for (Point p : {Point(0, 0), Point(12.5, -8), Point(-300, 1e3)}) {
        Point back = b->globalToLocal(b->localToGlobal(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    Point g = b->localToGlobal({0, 0});
    Point expected = a->localToGlobal({7, -3});
    EXPECT_NEAR(g.x, expected.x, 1e-9);
    EXPECT_NEAR(g.y, expected.y, 1e-9);
}

TEST_F(DisplayObjectTest, ContentScrollsUnderTheWindow) {
    auto list = box(10, 0, 1000, 100);
    auto tile = box(250, 0, 100, 100);
    list->addChild(tile);
    stage->addChild(list);
    list->setScrollRect(Rectangle(200, 0, 300, 100));
    Point g = tile->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(g.x, 60);  // 10 + 250 - 200
    expectRect(list->getBounds(stage.get()), 10, 0, 300, 100);
    expectRect(list->getBounds(list.get()), 200, 0, 300, 100);  // the window, in content space
    EXPECT_DOUBLE_EQ(list->width(), 300);
    EXPECT_TRUE(stage->hitTestPoint(100, 50, true));
    EXPECT_FALSE(list->hitTestPoint(5, 50, true));    // left of the window
    EXPECT_FALSE(list->hitTestPoint(320, 50, true));  // right of it, though content lies there
}

TEST_F(DisplayObjectTest, HitTestPointByBoundsOrByShape) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0, 0);
    s->graphics().drawCircle(100, 100, 50);
    stage->addChild(s);
    EXPECT_TRUE(s->hitTestPoint(60, 60));
    EXPECT_FALSE(s->hitTestPoint(60, 60, true));
    EXPECT_TRUE(s->hitTestPoint(100, 140, true));

    auto mask = art(100, 0, 100, 200);  // right half only
    stage->addChild(mask);
    s->setMask(mask);
    EXPECT_EQ(mask->maskedObject(), s.get());
    EXPECT_FALSE(s->hitTestPoint(70, 100, true));
    EXPECT_TRUE(s->hitTestPoint(130, 100, true));
    EXPECT_FALSE(mask->hitTestPoint(150, 100, true));  // a mask is not hit itself
    auto other = std::make_shared<Shape>();
    other->setMask(mask);  // moves the mask
    EXPECT_EQ(s->mask(), nullptr);
    EXPECT_EQ(mask->maskedObject(), other.get());
}

TEST_F(DisplayObjectTest, MasksThatLeadBackAreRefusedOrEndTheirTest) {
    auto a = art(0, 0, 10, 10);
    auto b = art(0, 0, 10, 10);
    a->setMask(b);
    b->setMask(a);  // would mask itself through a
    EXPECT_EQ(b->mask(), nullptr);
    a->setMask(a);
    EXPECT_EQ(a->mask(), b);

    // A container cannot mask what it holds, nor a mask its own container's
    // masked object through a chain.
    auto holder = box(0, 0, 50, 50);
    auto child = box(0, 0, 20, 20);
    holder->addChild(child);
    child->setMask(holder);
    EXPECT_EQ(child->mask(), nullptr);

    // Masks whose containers mask each other test a few levels deep, then answer.
    auto left = box(0, 0, 50, 50);
    auto right = box(0, 0, 50, 50);
    auto inLeft = art(0, 0, 50, 50);
    auto inRight = art(0, 0, 50, 50);
    left->addChild(inLeft);
    right->addChild(inRight);
    stage->addChild(left);
    stage->addChild(right);
    inLeft->setMask(right);
    inRight->setMask(left);
    // It answers (whatever the answer); both containers are masks, which are not hit themselves.
    inLeft->hitTestPoint(5, 5, true);
    EXPECT_EQ(stage->hitTarget(5, 5), stage.get());
    // The masks hold each other's containers: break the loop for the leak check.
    inLeft->setMask(nullptr);
}

TEST_F(DisplayObjectTest, MatrixScaleAndRotationStayInStep) {
    Sprite s;
    s.setRotation(270);
    EXPECT_DOUBLE_EQ(s.rotation(), -90);
    s.setScaleX(2);
    EXPECT_DOUBLE_EQ(s.matrix().b, -2);
    Matrix m;
    m.createBox(3, -2, 0.5, 4, 5);
    s.setMatrix(m);
    EXPECT_NEAR(s.scaleX(), 3, 1e-12);
    EXPECT_NEAR(s.scaleY(), -2, 1e-12);
    EXPECT_NEAR(s.rotation(), 0.5 * 180 / 3.141592653589793, 1e-9);
    EXPECT_DOUBLE_EQ(s.x(), 4);
    s.setScaleY(-2);  // unchanged values leave the matrix alone
    EXPECT_EQ(s.matrix(), m);
}

TEST_F(DisplayObjectTest, AlphaAndColourGoThroughTheAncestors) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    outer->setAlpha(0.5);
    inner->setAlpha(7);
    EXPECT_DOUBLE_EQ(inner->alpha(), 1);
    ColorTransform tint;
    tint.setColor(0x102030);
    inner->setColorTransform(tint);
    ColorTransform all = inner->concatenatedColorTransform();
    EXPECT_DOUBLE_EQ(all.alphaMultiplier, 0.5);
    EXPECT_EQ(all.apply(0xFFFFFFFF), 0x80102030u);
}

}  // namespace
}  // namespace rt
