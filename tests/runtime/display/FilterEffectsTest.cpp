/*
 * Runs the colour matrix, blur, shadow and glow filters over tiny pixel buffers and compares the
 * results with values worked out by hand. Pixels holds the bytes that the filters change in place,
 * and rgba() reads them back in red, green, blue, alpha order. Filtering the same buffer again
 * starts from the earlier result unless the test sets the pixels anew.
 */
#include "runtime/display/FilterEffects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace rt {
namespace {

// A small premultiplied BGRA buffer.
struct Pixels {
    int width, height;
    std::vector<uint8_t> bytes;
    Pixels(int w, int h) : width(w), height(h), bytes(static_cast<size_t>(w) * h * 4) {}
    uint8_t* at(int x, int y) { return bytes.data() + (static_cast<size_t>(y) * width + x) * 4; }
    // Stores the channels as given, without multiplying by alpha, so callers pass colours already
    // premultiplied.
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        uint8_t* p = at(x, y);
        p[0] = b, p[1] = g, p[2] = r, p[3] = a;
    }
    std::array<int, 4> rgba(int x, int y) {
        uint8_t* p = at(x, y);
        return {p[2], p[1], p[0], p[3]};
    }
    int stride() const { return width * 4; }
};

const ColorMatrixFilter GREY({0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                              0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0});
const ColorMatrixFilter DARK({0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 1, 0});

TEST(FilterEffectsTest, ColourMatricesWorkOnStraightColours) {
    Pixels p(3, 1);
    p.set(0, 0, 200, 100, 50, 255);
    p.set(1, 0, 100, 50, 25, 128);  // (200, 100, 50) at half alpha, premultiplied
    // The matrix needs straight colours: 100 * 255 / 128 gives back about 199, the weighted sum
    // comes to 126.3, and 126 * 128 / 255 is 63. The opaque pixel sums to 126.8 and rounds to 127.
    FilterEffects::applyColorMatrix(p.bytes.data(), 3, 1, p.stride(), GREY);
    EXPECT_EQ(p.rgba(0, 0), (std::array<int, 4>{127, 127, 127, 255}));
    EXPECT_EQ(p.rgba(1, 0), (std::array<int, 4>{63, 63, 63, 128}));  // 126 at half alpha
    EXPECT_EQ(p.rgba(2, 0), (std::array<int, 4>{0, 0, 0, 0}));

    p.set(0, 0, 200, 100, 50, 255);
    FilterEffects::apply(p.bytes.data(), 1, 1, p.stride(), DARK);
    EXPECT_EQ(p.rgba(0, 0), (std::array<int, 4>{140, 70, 35, 255}));
    // An offset in the alpha row makes transparent pixels show.
    ColorMatrixFilter lift;
    // Each row of five numbers ends in its offset, so index 19 is added to alpha and index 4 to
    // red.
    lift.matrix[19] = 255;
    lift.matrix[4] = 255;
    FilterEffects::applyColorMatrix(p.bytes.data(), 3, 1, p.stride(), lift);
    EXPECT_EQ(p.rgba(2, 0), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST(FilterEffectsTest, BoxBlurSpreadsEvenly) {
    std::vector<uint8_t> plane(5 * 5);
    plane[12] = 255;
    // Radius 1 makes a 3 x 3 window round index 12, which is (2, 2). Index 6 is (1, 1), still in
    // reach; index 0 is two pixels off.
    FilterEffects::boxBlur(plane, 5, 5, 1, 1, 1);
    EXPECT_EQ(plane[12], 28);  // 255 / 9
    EXPECT_EQ(plane[6], 28);
    EXPECT_EQ(plane[0], 0);
    int sum = 0;
    for (uint8_t v : plane) sum += v;
    EXPECT_EQ(sum, 9 * 28);
}

TEST(FilterEffectsTest, DropShadowSitsUnderTheObject) {
    Pixels p(6, 3);
    p.set(1, 1, 255, 255, 255, 255);
    DropShadowFilter shadow;
    // Angle 0 points right, so the shadow of (1, 1) lands on (3, 1), and without blur (2, 1) stays
    // empty.
    shadow.distance = 2;
    shadow.angle = 0;
    shadow.blurX = shadow.blurY = 0;
    shadow.color = 0x0000FF;
    shadow.alpha = 0.5;
    FilterEffects::applyDropShadow(p.bytes.data(), 6, 3, p.stride(), shadow);
    EXPECT_EQ(p.rgba(1, 1), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(p.rgba(3, 1), (std::array<int, 4>{0, 0, 128, 128}));
    EXPECT_EQ(p.rgba(2, 1), (std::array<int, 4>{0, 0, 0, 0}));

    shadow.knockout = true;
    // The first pass left its shadow in the buffer, so both pixels are put back before the second.
    p.set(1, 1, 255, 255, 255, 255);
    p.set(3, 1, 0, 0, 0, 0);
    shadow.distance = 0;
    FilterEffects::applyDropShadow(p.bytes.data(), 6, 3, p.stride(), shadow);
    EXPECT_EQ(p.rgba(1, 1)[3], 0);  // the object itself is knocked out, its shadow too
}

TEST(FilterEffectsTest, GlowsOutsideAndInside) {
    // The toast's outline: black, blur 2, strength 8.
    Pixels p(5, 5);
    p.set(2, 2, 255, 198, 0, 255);
    GlowFilter outline;
    outline.color = 0;
    outline.blurX = outline.blurY = 2;
    outline.strength = 8;
    FilterEffects::applyGlow(p.bytes.data(), 5, 5, p.stride(), outline);
    EXPECT_EQ(p.rgba(2, 2), (std::array<int, 4>{255, 198, 0, 255}));
    EXPECT_EQ(p.rgba(1, 1), (std::array<int, 4>{0, 0, 0, 224}));  // 28 * 8
    EXPECT_EQ(p.rgba(0, 0)[3], 0);

    // Inside: a 3 x 3 opaque square's rim darkens, alpha stays the object's.
    Pixels q(5, 5);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x) q.set(x, y, 255, 255, 255, 255);
    GlowFilter inner;
    inner.color = 0;
    inner.inner = true;
    inner.blurX = inner.blurY = 2;
    inner.strength = 1;
    // The centre's 3 x 3 window is fully opaque, so no glow reaches it; the corner (1, 1) has only
    // 4 of 9 pixels opaque and darkens.
    FilterEffects::applyGlow(q.bytes.data(), 5, 5, q.stride(), inner);
    EXPECT_EQ(q.rgba(2, 2), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_LT(q.rgba(1, 1)[0], 255);
    EXPECT_EQ(q.rgba(1, 1)[3], 255);
    EXPECT_EQ(q.rgba(0, 0)[3], 0);
}

TEST(FilterEffectsTest, FiltersGrowTheArea) {
    Rectangle r(0, 0, 10, 10);
    GlowFilter glow;  // blur 6: 3 pixels a side
    EXPECT_EQ(FilterEffects::expandBounds(r, glow), Rectangle(-3, -3, 16, 16));
    DropShadowFilter shadow;  // 4 pixels at 45 degrees, blur 4
    shadow.angle = 0;
    // The shadow covers x 2 to 16 and y -2 to 12: moved by 4, grown by 2. Joined with the object
    // that is 0 to 16 and -2 to 12.
    EXPECT_EQ(FilterEffects::expandBounds(r, shadow), Rectangle(0, -2, 16, 14));
    shadow.inner = true;
    EXPECT_EQ(FilterEffects::expandBounds(r, shadow), r);
    EXPECT_EQ(FilterEffects::expandBounds(r, std::vector<BitmapFilter>{GREY, glow}),
              Rectangle(-3, -3, 16, 16));
}

}  // namespace
}  // namespace rt
