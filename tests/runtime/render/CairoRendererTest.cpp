/*
 * Checks that the renderer repaints no more than a change requires and still ends with the pixels
 * a full redraw would give. The tests put objects on a stage, call renderFrame(), then read the
 * surface with pixel() and the counts in the returned statistics. Frames build on each other: the
 * first sets up the surface and the later ones show how a change is handled. Pixels scribbled
 * straight onto the surface survive where a frame did not paint, which marks the areas left alone.
 */
#include "runtime/render/CairoRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RenderWorld.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

constexpr uint32_t SENTINEL = 0xFF00FF00;  // premultiplied opaque green, which nothing here draws

struct CairoRendererTest : ::testing::Test, test::RenderWorld {};

TEST_F(CairoRendererTest, AFrameWithoutChangesDrawsNothing) {
    stage->addChild(rect(8, 8, 16, 16, 0xFF0000));
    EXPECT_FALSE(renderer->renderFrame().region().empty());
    EXPECT_EQ(pixel(10, 10), 0xFFFF0000u);
    // Written behind the renderer's back. Had the second frame painted here, the red of the square
    // would be back.
    scribble(10, 10, SENTINEL);
    const RenderStats& again = renderer->renderFrame();
    EXPECT_TRUE(again.region().empty());
    EXPECT_EQ(again.objectsDrawn, 0);
    EXPECT_EQ(pixel(10, 10), SENTINEL);
}

TEST_F(CairoRendererTest, AChangeRedrawsWhereTheObjectWasAndIsOnly) {
    auto moving = stage->addChild(rect(4, 4, 8, 8, 0xFF0000));
    stage->addChild(rect(40, 40, 8, 8, 0x0000FF));
    renderer->renderFrame();
    scribble(44, 44, SENTINEL);  // on the blue square, far from the change
    // The area to repaint joins x 4 to 12, where the square was, with x 20 to 28, where it is now.
    moving->setX(20);
    const RenderStats& frame = renderer->renderFrame();
    EXPECT_EQ(pixel(6, 6), 0u);            // the old place is cleared
    EXPECT_EQ(pixel(22, 6), 0xFFFF0000u);  // the new one drawn
    EXPECT_EQ(pixel(44, 44), SENTINEL);    // the rest left as it was
    EXPECT_EQ(frame.objectsDrawn, 1);
    // The new place ends at x 28 and y 12, so these bounds leave a margin of two pixels and no
    // more. Repainting the whole stage would fail them.
    EXPECT_LE(frame.region().right(), 30);
    EXPECT_LE(frame.region().bottom(), 14);
}

TEST_F(CairoRendererTest, RemovingAndHidingClearTheirArea) {
    auto a = stage->addChild(rect(4, 4, 8, 8, 0xFF0000));
    auto b = stage->addChild(rect(30, 4, 8, 8, 0xFF0000));
    renderer->renderFrame();
    // Neither object is drawn in the next frame, so the area to clear has to come from where it
    // lay in the previous one.
    stage->removeChild(a.get());
    b->setVisible(false);
    renderer->renderFrame();
    EXPECT_EQ(pixel(6, 6), 0u);
    EXPECT_EQ(pixel(32, 6), 0u);
}

TEST_F(CairoRendererTest, DeviceScaleMultipliesTheSurface) {
    stage->addChild(rect(8, 8, 16, 16, 0xFF0000));
    renderer->setDeviceScale(2);
    renderer->renderFrame();
    EXPECT_EQ(renderer->width(), 128);
    EXPECT_EQ(renderer->height(), 128);
    // The square from 8 to 24 covers device pixels 16 to 48 at scale 2. The four probes lie just
    // inside and just outside its corners.
    EXPECT_EQ(pixel(17, 17), 0xFFFF0000u);
    EXPECT_EQ(pixel(46, 46), 0xFFFF0000u);
    EXPECT_EQ(pixel(49, 49), 0u);
    EXPECT_EQ(pixel(15, 15), 0u);
}

TEST_F(CairoRendererTest, AResizedStageIsRedrawnWhole) {
    // Larger than both stage sizes, so the corner that the wider stage uncovers must turn red.
    stage->addChild(rect(0, 0, 200, 200, 0xFF0000));
    renderer->renderFrame();
    stage->setStageSize(100, 80);
    const RenderStats& frame = renderer->renderFrame();
    EXPECT_EQ(renderer->width(), 100);
    EXPECT_EQ(renderer->height(), 80);
    EXPECT_EQ(frame.region(), PixelRect(0, 0, 100, 80));
    EXPECT_EQ(pixel(99, 79), 0xFFFF0000u);
}

TEST_F(CairoRendererTest, MovingAParentLeavesNoStaleShadowOfAChild) {
    auto parent = std::make_shared<Sprite>();
    auto child = rect(10, 10, 8, 8, 0x000000);
    DropShadowFilter shadow;
    // With no blur and angle 0 the shadow is a sharp copy moved right from x 10..18 to 18..26.
    // Pixel 23 therefore lies in the shadow and outside the square.
    shadow.distance = 8;
    shadow.angle = 0;
    shadow.blurX = shadow.blurY = 0;
    shadow.color = 0xFF0000;
    child->setFilters({shadow});
    parent->addChild(child);
    stage->addChild(parent);
    renderer->renderFrame();
    EXPECT_EQ(pixel(23, 14), 0xFFFF0000u);  // the shadow, 8 pixels right of the square
    // Just the parent changes here, yet the area to clear must include how far the child's filter
    // reaches beyond the child itself.
    parent->setY(30);
    renderer->renderFrame();
    EXPECT_EQ(pixel(23, 14), 0u);
    EXPECT_EQ(pixel(23, 44), 0xFFFF0000u);
}

TEST_F(CairoRendererTest, CachedObjectsAreCompositedUntilTheirContentChanges) {
    auto panel = std::make_shared<Sprite>();
    auto part = rect(0, 0, 10, 10, 0xFF0000);
    panel->addChild(part);
    panel->setCacheAsBitmap(true);
    stage->addChild(panel);

    EXPECT_EQ(renderer->renderFrame().cacheStores, 1);
    // A move by whole pixels needs no new drawing: the stored pixels are placed at the new
    // position, so there is a cache hit and no object is drawn.
    panel->setX(20);  // whole pixels: the kept pixels move
    const RenderStats& moved = renderer->renderFrame();
    EXPECT_EQ(moved.cacheHits, 1);
    EXPECT_EQ(moved.objectsDrawn, 0);
    EXPECT_EQ(pixel(25, 5), 0xFFFF0000u);
    EXPECT_EQ(pixel(5, 5), 0u);

    // The change is in a child, but the stored pixels belong to the panel, so it has to reach the
    // cached ancestor.
    part->graphics().clear();  // content: drawn again
    part->graphics().beginFill(0x0000FF);
    part->graphics().drawRect(0, 0, 10, 10);
    EXPECT_EQ(renderer->renderFrame().cacheStores, 1);
    EXPECT_EQ(pixel(25, 5), 0xFF0000FFu);

    panel->setScaleX(2);  // a new matrix: drawn again
    EXPECT_EQ(renderer->renderFrame().cacheStores, 1);
    // At scale 2 the panel covers x 20 to 40. Pixel 38 lies in the half that the old stored pixels
    // did not reach.
    EXPECT_EQ(pixel(38, 5), 0xFF0000FFu);

    panel->setAlpha(0.5);  // colour is put on when compositing
    const RenderStats& faded = renderer->renderFrame();
    EXPECT_EQ(faded.cacheHits, 1);
    // Half of 255 is about 128, reached without drawing the panel's content again.
    EXPECT_NEAR(static_cast<int>(pixel(25, 5) >> 24), 128, 2);

    panel->setCacheAsBitmap(false);
    renderer->renderFrame();
    // Turning caching off also lets go of the stored pixels, here by the end of the next frame.
    EXPECT_EQ(renderer->cachedObjects(), 0u);
}

// Whatever a frame redraws, the surface ends as a redraw of everything would leave it.
TEST_F(CairoRendererTest, IncrementalFramesMatchAFullRedraw) {
    auto panel = std::make_shared<Sprite>();
    panel->graphics().beginFill(0x224488);
    panel->graphics().drawRoundRect(0, 0, 30, 24, 8);
    panel->setCacheAsBitmap(true);
    auto label = std::make_shared<TextField>();
    label->setWidth(40);
    label->setHeight(20);
    label->setText("1");
    auto list = std::make_shared<Sprite>();
    list->setScrollRect(Rectangle(0, 0, 20, 20));
    list->addChild(rect(0, 0, 10, 40, 0xCC8800));
    auto glowing = rect(0, 0, 8, 8, 0x00AA00);
    glowing->setFilters({GlowFilter{}});
    auto window = rect(0, 0, 12, 12, 0);
    for (const auto& o :
         std::initializer_list<std::shared_ptr<DisplayObject>>{panel, label, list, glowing, window})
        stage->addChild(o);
    // The window becomes the list's mask, so moving it later changes what the list shows although
    // the list has not moved.
    list->setMask(window);
    auto late = rect(0, 0, 6, 6, 0xFF00FF);

    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        // Steps of 2.5 put the cached panel on whole and half pixels in turn, at 3, 5.5, 8 and so
        // on, so moves of both kinds are covered.
        panel->setX(3 + frame * 2.5);
        panel->setY(frame % 3 * 7);
        label->setText(std::to_string(frame * 37));
        label->setX(60 - frame * 3);
        list->setScrollRect(Rectangle(0, frame * 2, 20, 20));
        list->setY(30);
        window->setX(frame * 3);
        window->setY(28);
        glowing->setX(40 + (frame % 4) * 3);
        glowing->setY(44);
        // Falls from 1 to 0.23 over the twelve frames, so the glowing square is faded more and
        // more but does not vanish.
        glowing->setAlpha(1 - frame * 0.07);
        if (frame == 4) stage->addChild(late);
        if (frame == 8) stage->removeChild(late.get());
        // The object moves on odd frames even while it is off the stage. It was last set to x 12
        // when it enters in frame 4, moves in frames 5 and 7, and is taken off in frame 8 before
        // that frame is drawn.
        if (frame % 2) late->setX(frame * 4);
        renderer->renderFrame();
        Image drawn = renderer->snapshot();
        renderer->invalidateAll();
        Image whole = renderer->snapshot();
        // Stops at the first difference, since later frames build on this one; the trace names the
        // frame.
        ASSERT_EQ(drawn.bgra, whole.bgra);
    }
}

TEST_F(CairoRendererTest, BrokenGeometryFromOutsideCostsOnlyItsOwnObject) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto squashed = rect(0, 0, 10, 10, 0x0000FF);
    // Squeezes the object to a single point. Such a matrix has no inverse.
    squashed->setMatrix(Matrix(0, 0, 0, 0, 5, 5));
    auto poisoned = rect(0, 0, 10, 10, 0x0000FF);
    poisoned->setMatrix(Matrix(nan, 0, 0, 1, inf, 0));
    auto wild = std::make_shared<Shape>();
    wild->graphics().beginFill(0x0000FF);
    wild->graphics().moveTo(nan, 3);
    // These values are finite, so a check for NaN and infinity alone would let them through, but
    // they overflow as soon as they are multiplied.
    wild->graphics().lineTo(1e300, -1e300);
    wild->graphics().drawCircle(5, 5, -3);
    wild->graphics().drawRoundRect(0, 0, inf, 4, 2);
    wild->graphics().curveTo(1e308, 1e308, -1e308, 0);
    wild->graphics().lineStyle(1e300, 0x0000FF);
    wild->graphics().lineTo(3, nan);
    // A huge object with a huge blur, which would ask for an enormous buffer if its size were
    // taken as given.
    auto blurred = rect(-1e6, -1e6, 2e6, 2e6, 0x0000FF, 0.01);
    GlowFilter glow;
    glow.blurX = glow.blurY = 1e9;
    glow.quality = 99;
    blurred->setFilters({glow});
    for (const auto& o : {squashed, poisoned, wild, blurred}) stage->addChild(o);
    // Added last and so painted after the broken objects. A Cairo context that has run into an
    // error ignores later drawing, and this square would then be missing.
    stage->addChild(rect(40, 40, 8, 8, 0xFF0000));
    renderer->renderFrame();
    EXPECT_EQ(pixel(44, 44) & 0xFFFFFF, 0xFF0000u);
    EXPECT_GT(pixel(44, 44) >> 24, 0xF0u);
}

TEST_F(CairoRendererTest, StageSizesAreBounded) {
    // The NaN height leaves no usable size, and both sides become 0, the valid width included.
    stage->setStageSize(1e9, std::numeric_limits<double>::quiet_NaN());
    renderer->renderFrame();
    EXPECT_EQ(renderer->width(), 0);
    EXPECT_EQ(renderer->height(), 0);
    // A side that is too long is cut to the limit while the other keeps its value. The height of 4
    // keeps the surface small.
    stage->setStageSize(1e6, 4);
    renderer->renderFrame();
    EXPECT_EQ(renderer->width(), CairoRenderer::MAX_SIDE);
    EXPECT_EQ(renderer->height(), 4);
    stage->setStageSize(0, 0);
    renderer->renderFrame();
    EXPECT_TRUE(renderer->snapshotPng().empty());
}

}  // namespace
}  // namespace rt
