/*
 * Draws display objects into bitmap data and checks single pixels, read as alpha, red, green and
 * blue from the top byte down. The cases cover the matrix, colour and clip arguments, a bitmap
 * that is both source and target, and a target without transparency.
 */
#include "runtime/render/BitmapDraw.h"

#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace rt {
namespace {

// The renderer, made by the world, installs the hook that BitmapData.draw calls.
struct BitmapDrawTest : ::testing::Test, test::RenderWorld {};

TEST_F(BitmapDrawTest, DrawsTheSourceInItsOwnSpaceThroughTheMatrix) {
    auto square = rect(100, 100, 4, 4, 0xFF0000);  // its own position is not used
    square->setAlpha(0.2);                         // nor its colour
    BitmapData target(16, 16, true, 0);
    Matrix m;
    m.scale(2, 2);
    // Scaling comes first, so the offset is not doubled: the 4 x 4 square becomes 8 x 8 at (6, 6)
    // and covers pixels 6 to 13 on both axes.
    m.translate(6, 6);
    ASSERT_TRUE(target.draw(*square, m));
    EXPECT_EQ(target.getPixel32(6, 6), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(13, 13), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(14, 14), 0u);
    EXPECT_EQ(target.getPixel32(5, 5), 0u);
}

TEST_F(BitmapDrawTest, ColourAndClipApplyInTheBitmapsSpace) {
    auto square = rect(0, 0, 16, 16, 0xFFFFFF);
    BitmapData target(16, 16, true, 0x800000FF);
    ColorTransform half(1, 0, 0, 0.5);
    ASSERT_TRUE(target.draw(*square, Matrix(), half, Rectangle(0, 0, 8, 16)));
    // The alpha adds up as 0.5 + 0.5 x 0.5 = 0.75, which is 191 or 0xBF; the tolerance takes up
    // rounding.
    EXPECT_NEAR(double(target.getPixel32(2, 2) >> 24), 0xBF, 2);  // half red over half blue
    EXPECT_EQ(target.getPixel32(12, 2), 0x800000FFu);             // outside the clip
}

TEST_F(BitmapDrawTest, ABitmapDrawnIntoItsOwnDataReadsWhatItHeld) {
    auto data = std::make_shared<BitmapData>(8, 8, false, 0xFF000000);
    data->fillRect(Rectangle(0, 0, 4, 8), 0xFF00FF00);
    Bitmap view(data);
    Matrix shift;
    shift.translate(4, 0);
    // Source and target share one buffer. Green columns 0 to 3 land on 4 to 7, so pixel 5 must
    // show what column 1 held before the draw.
    ASSERT_TRUE(data->draw(view, shift));
    EXPECT_EQ(data->getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(data->getPixel32(5, 1), 0xFF00FF00u);  // the copied green, not a smear of itself
}

TEST_F(BitmapDrawTest, AnOpaqueBitmapStaysOpaque) {
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0xFFFFFF, 0.3);
    // The curved edge and the 0.3 fill both give partly covered pixels, the ones that could lower
    // the target's alpha.
    circle->graphics().drawCircle(8, 8, 6.3);
    BitmapData target(16, 16, false, 0xFF000000);
    ASSERT_TRUE(target.draw(*circle));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(target.getPixel32(x, y) >> 24, 0xFFu) << x << "," << y;
    // Makes sure that something was drawn, as an untouched bitmap would pass the loop above too.
    EXPECT_NE(target.getPixel32(8, 8), 0xFF000000u);
}

}  // namespace
}  // namespace rt
