/*
 * Checks BitmapData's pixel storage, size limits, clipped fills and copies, and its links to
 * Bitmap objects and to the renderer. Colours go in and come out with straight alpha, though the
 * stored pixels are premultiplied. Changes to the data must show in the version of each Bitmap
 * attached to it. Drawing a display object is passed to a static hook, which the last test
 * installs and removes again.
 */
#include "runtime/display/BitmapData.h"

#include <gtest/gtest.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

namespace rt {
namespace {

TEST(BitmapDataTest, StraightColoursInPremultipliedPixels) {
    BitmapData d(4, 3, true, 0);
    d.setPixel32(1, 1, 0x80FF4020);
    // Pixels lie row by row, so (1, 1) is at 1 * 4 + 1. With alpha 0x80, about half, FF 40 20 is
    // stored as 80 20 10.
    EXPECT_EQ(d.pixels()[4 + 1], 0x80802010u);  // stored premultiplied
    EXPECT_EQ(d.getPixel32(1, 1), 0x80FF4020u);
    EXPECT_EQ(d.getPixel(1, 1), 0xFF4020u);
    EXPECT_EQ(d.getPixel32(-1, 0), 0u);
    d.setPixel32(9, 9, 0xFFFFFFFF);  // outside: nothing
    BitmapData opaque(2, 2, false, 0x00123456);
    // An opaque bitmap forces alpha to FF, both in its fill colour and in later writes.
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
    opaque.setPixel32(0, 0, 0x00000000);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF000000u);
}

TEST(BitmapDataTest, SizesOutsideTheLimitsGiveAnEmptyBitmap) {
    for (auto [w, h] : {std::pair{0, 5}, {-3, 5}, {8192, 1}, {1, 100000}}) {
        BitmapData d(w, h);
        EXPECT_TRUE(d.empty()) << w << "x" << h;
        d.fillRect(Rectangle(0, 0, 10, 10), 0xFFFFFFFF);
        EXPECT_EQ(d.getPixel32(0, 0), 0u);
    }
    EXPECT_FALSE(BitmapData(8191, 1).empty());
    EXPECT_TRUE(BitmapData(4096, 4096).empty());  // one pixel over the total
}

TEST(BitmapDataTest, FillAndCopyAreCutToBothBitmaps) {
    BitmapData d(4, 4, true, 0);
    // The rectangle covers x -2 to 2, so columns 0 and 1 are filled. Its top edge at 2.5 still
    // takes in row 2, but not row 1.
    d.fillRect(Rectangle(-2, 2.5, 4, 10), 0xFF00FF00);
    EXPECT_EQ(d.getPixel32(1, 2), 0xFF00FF00u);
    EXPECT_EQ(d.getPixel32(2, 3), 0u);
    EXPECT_EQ(d.getPixel32(1, 1), 0u);

    BitmapData src(3, 3, true, 0xFFFF0000);
    src.setPixel32(0, 0, 0x00000000);
    BitmapData dst(4, 4, true, 0xFF0000FF);
    // Cutting the source corner from (-1, -1) to (0, 0) moves the target corner along with it,
    // from (1, 1) to (2, 2).
    dst.copyPixels(src, Rectangle(-1, -1, 3, 3), Point(1, 1), true);  // only src (0,0)..(1,1) exists
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFF0000FFu);                     // from outside the source
    EXPECT_EQ(dst.getPixel32(2, 2), 0xFF0000FFu);                     // merged transparent pixel
    EXPECT_EQ(dst.getPixel32(3, 2), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFFFF0000u);
    // The result must come from the pixels as they were before the copy. Copying left to right in
    // place would carry the blue of column 0 across row 3 and lose the red expected at (3, 3).
    dst.copyPixels(dst, dst.rect(), Point(1, 0));  // onto itself, overlapping
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFFFF0000u);  // from (2, 3)
    EXPECT_EQ(dst.getPixel32(3, 2), 0xFF0000FFu);  // from (2, 2)
}

TEST(BitmapDataTest, BitmapsFollowTheirData) {
    auto data = std::make_shared<BitmapData>(10, 20, true, 0);
    Bitmap a(data), b(data);
    EXPECT_EQ(a.getBounds(&a), Rectangle(0, 0, 10, 20));
    uint64_t va = a.version(), vb = b.version(), vd = data->version();
    data->setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_GT(a.version(), va);
    EXPECT_GT(b.version(), vb);
    EXPECT_GT(data->version(), vd);
    a.setBitmapData(nullptr);
    // Read again here because detaching may itself change the version; only the later fill must
    // leave it alone.
    va = a.version();
    data->fillRect(data->rect(), 0);
    EXPECT_EQ(a.version(), va);
    data->dispose();
    EXPECT_TRUE(b.getBounds(&b).isEmpty());
}

TEST(BitmapDataTest, DrawingADisplayObjectGoesToTheRenderer) {
    BitmapData d(8, 8);
    Shape s;
    EXPECT_FALSE(d.draw(s));
    const DisplayObject* seen = nullptr;
    BitmapData::setDrawHook([&](BitmapData& target, const DisplayObject& source, const Matrix& m,
                                const std::optional<ColorTransform>&, const std::optional<Rectangle>&, bool) {
        seen = &source;
        target.fillRect(target.rect(), 0xFF000000 | static_cast<uint32_t>(m.tx));
        return true;
    });
    Matrix m;
    m.translate(7, 0);
    EXPECT_TRUE(d.draw(s, m));
    EXPECT_EQ(seen, &s);
    EXPECT_EQ(d.getPixel32(3, 3), 0xFF000007u);
    // The hook is shared by the whole process and refers to locals of this test, so it must be
    // gone before they are.
    BitmapData::setDrawHook(nullptr);
}

}  // namespace
}  // namespace rt
