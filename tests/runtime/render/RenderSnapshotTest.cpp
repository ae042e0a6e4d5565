// The renderer's output against reference pictures in tests/fixtures/render
// (see tests/support/Snapshot.h for the tolerance and for rewriting them).
#include <gtest/gtest.h>

#include <numbers>

#include "RenderWorld.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/MovieClip.h"
#include "runtime/render/DisplaySnapshot.h"
#include "runtime/text/TextField.h"
#include "runtime/zip/Png.h"
#include "support/Snapshot.h"

namespace rt {
namespace {

using tovan::test::matchesSnapshot;

// Holds no world itself, since the pictures differ in size: each test builds its own RenderWorld,
// which also resets the run loop.
struct RenderSnapshotTest : ::testing::Test {
    static std::shared_ptr<Shape> backdrop(double w, double h, uint32_t color = 0xFFFFFF) {
        return test::RenderWorld::rect(0, 0, w, h, color);
    }
};

TEST_F(RenderSnapshotTest, ShapesWithFillsGradientsAndStrokes) {
    test::RenderWorld w(128, 64);
    w.stage->addChild(backdrop(128, 64, 0xF0F0E0));
    auto art = std::make_shared<Shape>();
    Graphics& g = art->graphics();
    g.beginFill(0xCC3333);
    g.drawRect(4, 4, 24, 24);
    // A new beginFill starts an area of its own, so where the circle lies over the square the two
    // blend at 60 % instead of cancelling by even-odd.
    g.beginFill(0x3366CC, 0.6);
    g.drawCircle(30, 26, 14);
    g.endFill();
    g.lineStyle(3, 0x228822, 1, CapsStyle::Round, JointStyle::Miter);
    g.beginFill(0xFFEE88);
    g.drawRoundRect(50, 6, 34, 24, 12);
    g.endFill();
    Matrix box;
    // The box has the position and size of the rectangle drawn with it, so the ramp runs from its
    // left edge to its right. The middle stop falls at 4 + 120 * 128 / 255, about x = 64, and the
    // last one lets the backdrop through.
    box.createGradientBox(120, 14, 0, 4, 44);
    g.lineStyle();
    g.beginGradientFill(GradientType::Linear, {0xFF0000, 0xFFFF00, 0x0000FF}, {1, 1, 0.4}, {0, 128, 255},
                        box);
    g.drawRect(4, 44, 120, 14);
    Matrix ring;
    // The box spans 92 to 122 and 6 to 36, so its centre (107, 21) and radius 15 are those of the
    // circle below and the last colour lands on the rim.
    ring.createGradientBox(30, 30, 0, 92, 6);
    g.beginGradientFill(GradientType::Radial, {0xFFFFFF, 0x8800AA}, {1, 1}, {0, 255}, ring);
    g.drawCircle(107, 21, 15);
    g.endFill();
    g.lineStyle(4, 0x000000, 0.8, CapsStyle::Round);
    g.moveTo(6, 36);
    g.curveTo(40, 20, 80, 38);
    g.lineStyle(0, 0xAA0000);
    g.moveTo(50, 40);
    g.lineTo(124, 40);
    w.stage->addChild(art);
    EXPECT_TRUE(matchesSnapshot(w.renderer->snapshot(), "shapes"));
}

TEST_F(RenderSnapshotTest, BitmapScaledAndRotated) {
    test::RenderWorld w(96, 64);
    w.stage->addChild(backdrop(96, 64));
    auto checker = std::make_shared<BitmapData>(8, 8, true, 0);
    // The cells mix three cases: odd ones are opaque, even ones are opaque in the left half and
    // half transparent in the right. That shows both edge sampling and alpha under a transform.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker->setPixel32(x, y, (x + y) % 2 ? 0xFF2060C0 : (x < 4 ? 0xFFE04020 : 0x8020A040));
    // Both bitmaps share the pixels and differ in the smoothing flag. Turned by 30 degrees about
    // (26, 4), this 32 pixel square ends near x = 54, just short of the sharp one, which starts at
    // 56.
    auto smooth = std::make_shared<Bitmap>(checker, "auto", true);
    smooth->setScaleX(4);
    smooth->setScaleY(4);
    smooth->setRotation(30);
    smooth->setX(26);
    smooth->setY(4);
    auto sharp = std::make_shared<Bitmap>(checker);
    sharp->setScaleX(3);
    sharp->setScaleY(5);
    sharp->setRotation(-15);
    sharp->setX(56);
    sharp->setY(14);
    w.stage->addChild(smooth);
    w.stage->addChild(sharp);
    EXPECT_TRUE(matchesSnapshot(w.renderer->snapshot(), "bitmap"));
}

TEST_F(RenderSnapshotTest, CjkAndLatinTextInTheHtmlSubset) {
    // The world comes first because its constructor chooses the bundled font, which the text's
    // measures and so the picture depend on.
    test::RenderWorld w(200, 100);
    w.stage->addChild(backdrop(200, 100));
    auto field = std::make_shared<TextField>();
    field->setWidth(196);
    field->setHeight(96);
    field->setX(2);
    field->setY(2);
    // The markup needs both settings: <br> breaks lines in a multiline field, and the last
    // sentence is there to be wrapped at the field's width.
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setHtmlText(
        "<font size=\"18\" color=\"#CC0000\">江湖 Wulin</font> "
        "<font color=\"#70dd\" letterspacing=\"4\">侠客 spaced</font><br>"
        "<b>粗体 Bold</b> <i>Italic</i> <u>下划线</u> "
        "<font size=\"10\" color=\"#228822\">小字 small</font><br>"
        "<font size=\"13\">一段很长的文字会在框的边上自动换行, and so does this Latin text.</font>");
    w.stage->addChild(field);
    EXPECT_TRUE(matchesSnapshot(w.renderer->snapshot(), "text"));
}

TEST_F(RenderSnapshotTest, GreyColourMatrixAndDropShadow) {
    test::RenderWorld w(128, 64);
    w.stage->addChild(backdrop(128, 64));
    auto badge = [](double x) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(0xE03030);
        s->graphics().drawRoundRect(0, 0, 40, 40, 10);
        s->graphics().beginFill(0x30C030);
        s->graphics().drawCircle(20, 20, 10);
        s->setX(x);
        s->setY(8);
        return s;
    };
    auto grey = badge(8);
    // The weights add up to 1, so white stays white. With the same row for red, green and blue,
    // the badge's 0xE03030 becomes a grey of about 102 and its disc 0x30C030 one of about 136; the
    // fourth row keeps alpha as it is.
    const double r = 0.3086, g = 0.6094, b = 0.082;
    grey->setFilters({ColorMatrixFilter({r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0})});
    auto shadowed = badge(70);
    DropShadowFilter shadow;
    shadow.distance = 6;
    shadow.blurX = shadow.blurY = 6;
    shadow.alpha = 0.7;
    shadow.quality = 2;
    shadowed->setFilters({shadow});
    w.stage->addChild(grey);
    w.stage->addChild(shadowed);
    EXPECT_TRUE(matchesSnapshot(w.renderer->snapshot(), "filters"));
}

// Each frame of a clip drawn after the one before (so through the dirty
// region), laid side by side.
TEST_F(RenderSnapshotTest, TheFramesOfAClip) {
    test::RenderWorld w(48, 48);
    // The name doubles as the symbol. The factory takes the colour by value because it may be
    // called after this lambda has returned.
    auto part = [](const char* name, uint32_t color, double x, double y, double rotation = 0) {
        ChildPlacement p;
        p.name = name;
        p.symbol = name;
        p.factory = [color]() -> std::shared_ptr<DisplayObject> {
            auto s = std::make_shared<Shape>();
            s->graphics().beginFill(color);
            s->graphics().drawRect(-8, -8, 16, 16);
            return s;
        };
        // The square is centred on its origin, so turning before moving spins it in place. The
        // other way round, a 45 degree turn would swing a part placed at (24, 24) to about (0,
        // 34).
        p.matrix.rotate(rotation * std::numbers::pi / 180);
        p.matrix.translate(x, y);
        return p;
    };
    auto timeline = std::make_shared<Timeline>();
    // The body stays through the three frames while it moves and turns, the flag is gone after the
    // first, and the spark comes in the third. Old places have to be repaired as well as new ones
    // painted.
    timeline->addFrame({{part("body", 0x3366CC, 12, 24), part("flag", 0xCC3333, 36, 12)}, "", false});
    timeline->addFrame({{part("body", 0x3366CC, 24, 24, 45)}, "", false});
    timeline->addFrame({{part("body", 0x3366CC, 36, 24, 90), part("spark", 0xE0C020, 12, 36)}, "", false});
    w.stage->addChild(backdrop(48, 48, 0xEEEEEE));
    w.stage->addChild(std::make_shared<MovieClip>(timeline));

    Image strip;
    strip.width = 48 * 3;
    strip.height = 48;
    strip.bgra.resize(size_t(strip.width) * strip.height * 4);
    for (int frame = 0; frame < 3; ++frame) {
        // The first shot shows frame 1 before the loop has run. Later ones advance the virtual
        // loop by one frame, so no real time is involved.
        if (frame > 0) RunLoop::instance().runFrames(1);
        Image shot = w.renderer->snapshot();
        ASSERT_EQ(shot.width, 48);
        // Rows are copied one by one because the strip is three times as wide. Row 1 of the third
        // shot goes to byte (1 * 144 + 2 * 48) * 4 = 960.
        for (int y = 0; y < 48; ++y)
            std::copy_n(shot.bgra.data() + size_t(y) * 48 * 4, 48 * 4,
                        strip.bgra.data() + (size_t(y) * strip.width + frame * 48) * 4);
    }
    EXPECT_TRUE(matchesSnapshot(strip, "clip_frames"));
}

TEST_F(RenderSnapshotTest, AnObjectAlone) {
    test::RenderWorld w(64, 64);
    auto holder = std::make_shared<Sprite>();
    holder->setX(10);
    holder->setY(10);
    holder->setScaleX(2);
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0x2080FF);
    disc->graphics().drawCircle(6, 6, 6);
    holder->addChild(disc);
    w.stage->addChild(holder);
    // The parent's scale counts but its position does not: the disc is 12 * 2 * 2 = 48 wide and,
    // as only x is scaled, 12 * 2 = 24 high.
    Image shot = DisplaySnapshot::capture(*disc, 2);
    EXPECT_EQ(shot.width, 48);  // 12 stage pixels wide at scale 2, twice again for the parent
    EXPECT_EQ(shot.height, 24);
    EXPECT_TRUE(matchesSnapshot(shot, "object"));
    // PNG is lossless, so the decoded pixels must equal the direct capture byte for byte.
    auto png = Png::decode(DisplaySnapshot::capturePng(*disc, 2));
    ASSERT_TRUE(png);
    EXPECT_EQ(png.value().bgra, shot.bgra);
}

}  // namespace
}  // namespace rt
