/*
 * Checks how single display objects turn into pixels: layers and alpha, colour transforms, masks,
 * scroll windows, blend modes, bitmap snapping, filters and text. Each test builds a small scene
 * on the stage, renders a frame and probes chosen pixels. pixel() gives colours with the alpha
 * divided out, so red at half alpha reads 0x80FF0000 and not 0x80800000. Blended results are
 * compared with a small tolerance, while plain fills and empty places must match exactly.
 */
#include "runtime/render/DisplayPainter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "RenderWorld.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

struct DisplayPainterTest : ::testing::Test, test::RenderWorld {
    // Channels of two colours within a step of rounding.
    static bool near(uint32_t a, uint32_t b, int tolerance = 2) {
        for (int shift = 0; shift < 32; shift += 8) {
            // Both channels become int before the subtraction; as unsigned values 0x7F - 0x80
            // would wrap round to a huge number.
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
        }
        return true;
    }
    std::shared_ptr<Sprite> holder(std::initializer_list<std::shared_ptr<DisplayObject>> children) {
        auto s = std::make_shared<Sprite>();
        // The order of the list is the order of painting, so later children cover earlier ones.
        for (const auto& c : children) s->addChild(c);
        stage->addChild(s);
        return s;
    }
};

TEST_F(DisplayPainterTest, AContainersAlphaFadesItAsOneLayer) {
    auto group = holder({rect(0, 0, 20, 20, 0xFF0000), rect(10, 0, 20, 20, 0xFF0000)});
    // The children overlap from x 10 to 20. Faded one by one they would give 1 - 0.5 x 0.5 = 0.75
    // there, an alpha of 0xBF instead of 0x80.
    group->setAlpha(0.5);
    renderer->renderFrame();
    EXPECT_TRUE(near(pixel(5, 5), 0x80FF0000));
    EXPECT_TRUE(near(pixel(15, 5), 0x80FF0000));  // the overlap is no darker
}

TEST_F(DisplayPainterTest, HiddenAndTransparentObjectsDrawNothing) {
    auto hidden = rect(0, 0, 10, 10, 0xFF0000);
    hidden->setVisible(false);
    auto clear = rect(20, 0, 10, 10, 0xFF0000);
    clear->setAlpha(0);
    stage->addChild(hidden);
    stage->addChild(clear);
    EXPECT_EQ(renderer->renderFrame().objectsDrawn, 0);
    EXPECT_EQ(pixel(5, 5), 0u);
}

TEST_F(DisplayPainterTest, ColourTransformsChangeEachChannel) {
    auto tinted = rect(0, 0, 10, 10, 0x808080);
    // Four multipliers come first, then four offsets, in the order red, green, blue, alpha. From
    // 0x80 red stays 0x80, green becomes 0 + 40 = 0x28 and blue is halved to 0x40.
    tinted->setColorTransform(ColorTransform(1, 0, 0.5, 1, 0, 40, 0, 0));
    auto recoloured = rect(20, 0, 10, 10, 0x123456);
    ColorTransform solid;
    solid.setColor(0x00FF00);
    recoloured->setColorTransform(solid);
    stage->addChild(tinted);
    stage->addChild(recoloured);
    renderer->renderFrame();
    EXPECT_TRUE(near(pixel(5, 5), 0xFF802840));
    EXPECT_EQ(pixel(25, 5), 0xFF00FF00u);
    EXPECT_EQ(pixel(35, 5), 0u);  // offsets colour only what the object draws
}

TEST_F(DisplayPainterTest, AMaskShowsOnlyWhatLiesUnderItsFills) {
    struct Case {
        const char* name;
        // True if the mask has a second part at x 30 to 40; pixel 35 then shows the content,
        // otherwise it is empty.
        bool twoParts;
        std::function<std::shared_ptr<DisplayObject>()> mask;
    };
    auto twoFills = [] {
        auto m = std::make_shared<Shape>();
        m->graphics().beginFill(0, 0);  // an invisible fill still masks
        m->graphics().drawRect(0, 0, 10, 40);
        m->graphics().beginFill(0xFFFFFF);
        m->graphics().drawRect(30, 0, 10, 40);
        return m;
    };
    // The masks are built in different ways, but all of them cover x 0 to 10 and leave the middle
    // open, so the same probes serve every case. A fill with alpha 0 and a hidden container mask
    // just as a visible one does.
    const Case cases[] = {
        {"one fill clips", false, [] { return rect(0, 0, 10, 40, 0xFFFFFF, 0); }},
        {"two fills", true, twoFills},
        {"a container of parts", true,
         [] {
             auto m = std::make_shared<Sprite>();
             m->addChild(rect(0, 0, 10, 40, 0));
             m->addChild(rect(30, 0, 10, 40, 0));
             m->setVisible(false);  // the mask itself shows through hidden
             return m;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case from the shared stage, or its content would still show in this
        // one.
        stage->removeChildren();
        auto content = rect(0, 0, 40, 40, 0xFF0000);
        auto mask = c.mask();
        stage->addChild(content);
        stage->addChild(mask);
        content->setMask(mask);
        renderer->renderFrame();
        EXPECT_EQ(pixel(5, 20), 0xFFFF0000u);
        EXPECT_EQ(pixel(20, 20), 0u);
        EXPECT_EQ(pixel(35, 20), c.twoParts ? 0xFFFF0000u : 0u);
        EXPECT_EQ(pixel(45, 20), 0u);  // the mask itself is not drawn
    }
}

TEST_F(DisplayPainterTest, AFadedMaskedObjectTakesBothAlphaAndMask) {
    auto content = rect(0, 0, 40, 40, 0xFF0000);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 10, 40);
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(30, 0, 10, 40);
    // This mask is never put on the stage and still applies, at the place its own coordinates
    // give.
    content->setMask(mask);
    content->setAlpha(0.5);
    stage->addChild(content);
    renderer->renderFrame();
    // Inside the mask the object keeps its own half alpha; between the two parts nothing is left
    // of it.
    EXPECT_TRUE(near(pixel(5, 5), 0x80FF0000));
    EXPECT_EQ(pixel(20, 5), 0u);
}

TEST_F(DisplayPainterTest, AMaskMovesTheWindowNotTheContent) {
    auto content = rect(0, 0, 60, 10, 0xFF0000);
    auto mask = rect(0, 0, 10, 10, 0);
    stage->addChild(content);
    stage->addChild(mask);
    content->setMask(mask);
    renderer->renderFrame();
    // The content itself is untouched, yet the strip it showed at 0 to 10 must be cleared and the
    // one at 40 to 50 drawn.
    mask->setX(40);
    renderer->renderFrame();
    EXPECT_EQ(pixel(5, 5), 0u);
    EXPECT_EQ(pixel(45, 5), 0xFFFF0000u);
}

TEST_F(DisplayPainterTest, AScrollWindowClipsAndShiftsTheContent) {
    auto list = holder({rect(0, 0, 10, 10, 0xFF0000), rect(20, 0, 10, 10, 0x0000FF)});
    list->setX(5);
    // The window shows content x 20 to 35 at stage x 5 to 20. The red square at content 0 to 10
    // falls before it and is cut off.
    list->setScrollRect(Rectangle(20, 0, 15, 10));
    renderer->renderFrame();
    EXPECT_EQ(pixel(10, 5), 0xFF0000FFu);  // content x 25 shows at 5 + 25 - 20
    EXPECT_EQ(pixel(17, 5), 0u);           // content x 32 is empty
    EXPECT_EQ(pixel(22, 5), 0u);           // beyond the window
    EXPECT_EQ(pixel(2, 5), 0u);
}

TEST_F(DisplayPainterTest, BlendModesComposite) {
    stage->addChild(rect(0, 0, 20, 20, 0x808080));
    auto top = rect(0, 0, 20, 20, 0xFF8000);
    top->setBlendMode("multiply");
    stage->addChild(top);
    auto odd = rect(30, 0, 10, 10, 0xFF0000);
    odd->setBlendMode("subtract");  // not done by this back end: drawn as normal
    stage->addChild(odd);
    renderer->renderFrame();
    // Multiplying the channels as parts of 255 gives 0xFF x 0x80 = 0x80 for red, 0x80 x 0x80 =
    // 0x40 for green and 0 for blue.
    EXPECT_TRUE(near(pixel(5, 5), 0xFF804000));
    EXPECT_EQ(pixel(35, 5), 0xFFFF0000u);
}

TEST_F(DisplayPainterTest, BitmapsFadeAndSnapToPixels) {
    auto data = std::make_shared<BitmapData>(4, 4, true, 0xFF00FF00);
    auto bitmap = std::make_shared<Bitmap>(data);
    // 10.4 snaps to 10, so the four pixels cover 10 to 13. Unsnapped, the corner pixel would be
    // about 0.6 x 0.6 covered and far fainter than half alpha.
    bitmap->setX(10.4);
    bitmap->setY(10.4);
    bitmap->setAlpha(0.5);
    stage->addChild(bitmap);
    renderer->renderFrame();
    EXPECT_TRUE(near(pixel(10, 10), 0x8000FF00));  // snapped: whole pixels, no blended edge
    EXPECT_TRUE(near(pixel(13, 13), 0x8000FF00));
    EXPECT_EQ(pixel(14, 14), 0u);
}

TEST_F(DisplayPainterTest, FiltersRunInListOrder) {
    auto square = rect(10, 10, 10, 10, 0xFF0000);
    // The first three rows are the same weighted sum, so red 255 gives 0.3 x 255 = 76.5, about
    // 0x4D, in all three colours. The last row keeps alpha.
    ColorMatrixFilter grey(
        {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0});
    GlowFilter glow;
    glow.color = 0x0000FF;
    glow.blurX = glow.blurY = 4;
    // Strong enough for the halo to be well visible at pixel 8, two pixels outside the square.
    glow.strength = 8;
    // In the opposite order the glow would be added after the greying and stay blue, and the
    // halo's red and blue would differ.
    square->setFilters({glow, grey});  // the glow is greyed too
    stage->addChild(square);
    renderer->renderFrame();
    uint32_t inside = pixel(15, 15), halo = pixel(8, 15);
    EXPECT_TRUE(near(inside, 0xFF4D4D4D, 3));
    EXPECT_GT(halo >> 24, 0x40u);
    EXPECT_EQ((halo >> 16) & 0xFF, halo & 0xFF);  // grey: red and blue alike
}

TEST_F(DisplayPainterTest, FiltersPastTheSixteenthAreNotDrawn) {
    auto square = rect(0, 0, 10, 10, 0xFF0000);
    // Fills the list up to the limit with filters that change nothing, so the one added next is
    // the first beyond it.
    std::vector<BitmapFilter> filters(DisplayPainter::MAX_FILTERS, ColorMatrixFilter());
    // Copies red into blue and clears red and green. If it ran, the square would turn blue.
    filters.push_back(ColorMatrixFilter({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    square->setFilters(filters);
    stage->addChild(square);
    renderer->renderFrame();
    EXPECT_EQ(pixel(5, 5), 0xFFFF0000u);
}

// Glyphs too large for FreeType would break the font for every later text.
TEST_F(DisplayPainterTest, TextStretchedBeyondTheFontsLimitIsLeftOut) {
    auto huge = std::make_shared<TextField>();
    huge->setText("字");
    huge->setScaleX(6000);  // 72000-pixel glyphs
    huge->setX(-12000);     // the glyph's start on the stage
    stage->addChild(huge);
    renderer->renderFrame();
    // The large text is taken away before the second frame, so what is counted below comes from
    // the normal text alone.
    stage->removeChild(huge.get());
    auto normal = std::make_shared<TextField>();
    normal->setText("字");
    normal->setScaleX(3);
    normal->setScaleY(3);
    stage->addChild(normal);
    renderer->renderFrame();
    int inked = 0;
    // Counts pixels that are more than half covered. At scale 3 the character is tens of pixels
    // tall and inks far more than 40 of them, while a font left unusable by the first frame would
    // ink none.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) inked += pixel(x, y) >> 24 > 0x80;
    EXPECT_GT(inked, 40);
}

}  // namespace
}  // namespace rt
