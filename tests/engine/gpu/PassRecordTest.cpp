#include "engine/gpu/PassRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/gpu/RecordingContext3D.h"
#include "runtime/loop/RunLoop.h"

// The pass record decides whether a pass draws and where: the rectangle a
// changed quad covered and covers now, a whole picture for what it cannot
// place, and slow movers held where they are drawn until they moved a pixel.
namespace {

using rt::gpu::ScissorRect;

constexpr int W = 200, H = 100;
constexpr std::array<float, 3> BG = {0, 0, 0};

// The quad of a w x h frame whose top left corner is at (x, y) in pixels,
// as the scene's matrices place it in clip space.
std::array<float, 16> placed(double x, double y, double w, double h) {
    const float a = float(w / W), b = float(h / H);
    const float cx = float((x + w / 2) / (W / 2.0) - 1), cy = float(1 - (y + h / 2) / (H / 2.0));
    return {a, 0, 0, 0, 0, b, 0, 0, 0, 0, 1, 0, cx, cy, 0, 1};
}

struct Placed {
    double x, y, w, h;
};

// The area holds the rectangle from (l, t) to (r, b) with a pixel more on
// each side for the edges' filtering, and little beyond that.
::testing::AssertionResult around(const std::optional<ScissorRect>& area, double l, double t, double r,
                                  double b) {
    if (!area) return ::testing::AssertionFailure() << "the whole picture";
    const auto near = [](double edge, double want, double slack) {
        return edge <= want && edge >= want - slack;
    };
    if (near(area->x, std::floor(l) - 1, 1) && near(area->y, std::floor(t) - 1, 1) &&
        near(-(area->x + area->width), -(std::ceil(r) + 1), 1) &&
        near(-(area->y + area->height), -(std::ceil(b) + 1), 1))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << area->x << "," << area->y << " " << area->width << "x" << area->height;
}

struct PassRecordTest : ::testing::Test {
    PassRecord record;
    std::vector<float> uv = std::vector<float>(8 * 4, 0.5f);

    void SetUp() override { record.setPixels(W, H); }

    // One pass of the quads, in slots 0, 1, ...; whether it draws.
    bool pass(const std::vector<Placed>& quads, std::array<float, 3> bg = BG, uint64_t uploads = 0) {
        record.begin();
        for (size_t i = 0; i < quads.size(); ++i) {
            const Placed& q = quads[i];
            const std::span<const float> corners = i * 8 + 8 <= uv.size()
                                                       ? std::span<const float>(uv).subspan(i * 8, 8)
                                                       : std::span<const float>();
            record.add(nullptr, nullptr, placed(q.x, q.y, q.w, q.h), {1, 1, 1, 1}, false, int(i), corners);
        }
        return record.finish(uv, int(quads.size() * 8), bg, uploads);
    }
};

TEST_F(PassRecordTest, AChangedQuadRedrawsWhereItWasAndWhereItIsWithAPixelForTheEdges) {
    ASSERT_TRUE(pass({{10, 10, 20, 20}, {100, 50, 30, 30}}));
    EXPECT_EQ(record.changedArea(), std::nullopt) << "a first picture is whole";
    EXPECT_FALSE(pass({{10, 10, 20, 20}, {100, 50, 30, 30}})) << "the same picture is not drawn";

    ASSERT_TRUE(pass({{10, 10, 20, 20}, {104, 50, 30, 30}}));
    EXPECT_TRUE(around(record.changedArea(), 100, 50, 134, 80));

    // A quad gone, or one more, counts where it is (was) drawn.
    ASSERT_TRUE(pass({{10, 10, 20, 20}}));
    EXPECT_TRUE(around(record.changedArea(), 104, 50, 134, 80));
    ASSERT_TRUE(pass({{10, 10, 20, 20}, {50, 5, 10, 10}}));
    EXPECT_TRUE(around(record.changedArea(), 50, 5, 60, 15));

    // Other texels for one quad (an animation's next frame) redraw that quad.
    uv[0] = 0.25f;
    ASSERT_TRUE(pass({{10, 10, 20, 20}, {50, 5, 10, 10}}));
    EXPECT_TRUE(around(record.changedArea(), 10, 10, 30, 30));
}

TEST_F(PassRecordTest, WhatNoRectangleHoldsRedrawsThePictureWhole) {
    ASSERT_TRUE(pass({{10, 10, 20, 20}}));
    ASSERT_TRUE(pass({{10, 10, 20, 20}}, {0.5f, 0, 0}));
    EXPECT_EQ(record.changedArea(), std::nullopt) << "another clear colour";
    ASSERT_TRUE(pass({{10, 10, 20, 20}}, {0.5f, 0, 0}, 1));
    EXPECT_EQ(record.changedArea(), std::nullopt) << "texels uploaded: any texture may have changed";
    record.forget();
    ASSERT_TRUE(pass({{10, 10, 20, 20}}, {0.5f, 0, 0}, 1));
    EXPECT_EQ(record.changedArea(), std::nullopt) << "nothing on screen is the record's";

    PassRecord unsized;
    unsized.begin();
    unsized.add(nullptr, nullptr, placed(0, 0, 5, 5), {1, 1, 1, 1}, false, 0, {});
    ASSERT_TRUE(unsized.finish(uv, 8, BG, 0));
    unsized.begin();
    unsized.add(nullptr, nullptr, placed(0.25, 0, 5, 5), {1, 1, 1, 1}, false, 0, {});
    EXPECT_TRUE(unsized.finish(uv, 8, BG, 0)) << "without a size every move counts";
    EXPECT_EQ(unsized.changedArea(), std::nullopt);
}

TEST_F(PassRecordTest, ASlowMoverStaysWhereItIsDrawnUntilItMovedAPixel) {
    ASSERT_TRUE(pass({{10, 10, 20, 20}, {100, 50, 30, 30}}));
    const std::array<float, 16> drawn = record.quads()[0].matrix;

    EXPECT_FALSE(pass({{10.4, 10, 20, 20}, {100, 50, 30, 30}}));
    EXPECT_FALSE(pass({{10.8, 10.5, 20, 20}, {100, 50, 30, 30}}));
    EXPECT_EQ(record.quads()[0].matrix, drawn) << "the record is what is on screen";

    ASSERT_TRUE(pass({{11.2, 10.5, 20, 20}, {100, 50, 30, 30}}));
    EXPECT_EQ(record.quads()[0].matrix, placed(11.2, 10.5, 20, 20));
    EXPECT_TRUE(around(record.changedArea(), 10, 10, 31.2, 30.5));

    // Held under a pixel, but the picture changes elsewhere: it is drawn
    // where it is now, and its place is part of the change.
    EXPECT_FALSE(pass({{11.6, 10.5, 20, 20}, {100, 50, 30, 30}}));
    ASSERT_TRUE(pass({{11.6, 10.5, 20, 20}, {100, 60, 30, 30}}));
    EXPECT_EQ(record.quads()[0].matrix, placed(11.6, 10.5, 20, 20));
    EXPECT_TRUE(around(record.changedArea(), 11.2, 10.5, 130, 90));
    ASSERT_TRUE(record.changedAreas());
    EXPECT_EQ(record.changedAreas()->size(), 2u) << "two places far apart are drawn apart";

    // A quad that grew or turned is no slow mover, however little.
    ASSERT_TRUE(pass({{11.6, 10.5, 20.5, 20}, {100, 60, 30, 30}}));
}

TEST_F(PassRecordTest, QuadsThatMovedNearEachOtherAreDrawnEachPixelOnce) {
    // Three clouds in a falling chain, each overlapping the next a little.
    ASSERT_TRUE(pass({{5, 5, 80, 30}, {60, 30, 80, 30}, {115, 55, 80, 30}}));
    ASSERT_TRUE(pass({{6.5, 5, 80, 30}, {61.5, 30, 80, 30}, {116.5, 55, 80, 30}}));
    const auto areas = record.changedAreas();
    ASSERT_TRUE(areas);
    std::vector<int> drawn(W * H, 0);
    long long pixels = 0;
    for (const ScissorRect& a : *areas) {
        pixels += (long long)a.width * a.height;
        for (int y = a.y; y < a.y + a.height; ++y)
            for (int x = a.x; x < a.x + a.width; ++x) ++drawn[size_t(y * W + x)];
    }
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](int n) { return n <= 1; })) << "no pixel twice";
    // Each cloud's old and new place, with the pixel for its edges.
    for (const Placed& q : std::vector<Placed>{{5, 5, 81.5, 30}, {60, 30, 81.5, 30}, {115, 55, 81.5, 30}})
        for (int y = int(q.y) - 1; y < int(q.y + q.h) + 1; ++y)
            for (int x = int(q.x) - 1; x < int(q.x + q.w) + 1; ++x)
                ASSERT_EQ(drawn[size_t(y * W + x)], 1) << "(" << x << ", " << y << ") is drawn again";
    const auto around = record.changedArea();
    ASSERT_TRUE(around);
    EXPECT_LT(pixels, (long long)around->width * around->height * 3 / 4) << "not the box around all three";
}

// The frame at texels (tx, ty), w x h, of a 128 x 64 texture, corners in the
// corner buffer's order: bottom left, top left, top right, bottom right.
std::vector<float> frame(double tx, double ty, double w, double h) {
    const float l = float(tx / 128), r = float((tx + w) / 128), t = float(ty / 64), b = float((ty + h) / 64);
    return {l, b, l, t, r, t, r, b};
}

// The frame with its top left corner two floats off, a millionth of a texel:
// no longer an atlas frame's corners, still whole texels.
std::vector<float> nudged(std::vector<float> uv) {
    uv[2] = std::nextafter(std::nextafter(uv[2], 1.0f), 1.0f);
    return uv;
}

struct LaidTest : ::testing::Test {
    std::shared_ptr<rt::gpu::RecordingContext3D> context = rt::gpu::RecordingContext3D::create();
    std::shared_ptr<rt::gpu::Texture> texture;
    PassRecord record;

    void SetUp() override {
        rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
        context->createContext();
        auto made = context->createTexture(128, 64, rt::gpu::TextureFormat::Bgra);
        ASSERT_TRUE(made) << made.error();
        texture = made.value();
        record.setPixels(W, H);
    }
    void upload(uint8_t alpha) {
        std::vector<uint8_t> bgra(128 * 64 * 4, 255);
        for (size_t i = 3; i < bgra.size(); i += 4) bgra[i] = alpha;
        ASSERT_TRUE(texture->uploadFromBgra(bgra, 128, 64));
    }
    // One pass of a quad at `at` laying the texels of `uv`, and one at
    // `other` that stands for the rest of the picture; how the first is drawn.
    // Each pass begins with the context's upload count, as the scene's do.
    const PassRecord::Quad& pass(Placed at, const std::vector<float>& uv, Placed other = {150, 50, 10, 10}) {
        record.begin(context->textureUploads());
        record.add(texture, nullptr, placed(at.x, at.y, at.w, at.h), {1, 1, 1, 1}, false, 0, uv);
        record.add(texture, nullptr, placed(other.x, other.y, other.w, other.h), {1, 1, 1, 1}, false, 1,
                   frame(0, 0, 10, 10));
        std::vector<float> all = uv;
        all.resize(16);
        record.finish(all, 16, BG, texture->texelUploads());
        return record.quads()[0];
    }
};

// A quad laid texel for pixel is sampled nearest, and one whose texels are
// all opaque drawn without blending; anything that moves a texel off a
// pixel's centre keeps linear filtering.
TEST_F(LaidTest, AQuadIsLaidTexelForPixelOnlyOnWholePixelsAndTexels) {
    upload(255);
    struct Case {
        const char* what;
        Placed at;
        std::vector<float> uv;
        bool laid;
    };
    const std::vector<Case> cases = {
        {"whole pixels, whole texels", {10, 20, 40, 30}, frame(8, 4, 40, 30), true},
        {"a ten-thousandth of a pixel off", {10.0001, 20, 40, 30}, frame(8, 4, 40, 30), true},
        {"a hundredth of a pixel off", {10, 20.01, 40, 30}, frame(8, 4, 40, 30), false},
        {"half a pixel off", {10.5, 20, 40, 30}, frame(8, 4, 40, 30), false},
        {"far outside the buffer", {1e7, 20, 40, 30}, frame(8, 4, 40, 30), false},
        {"nowhere", {std::nan(""), 20, 40, 30}, frame(8, 4, 40, 30), false},
        {"corners a hair from an atlas frame's", {10, 20, 40, 30}, nudged(frame(8, 4, 40, 30)), true},
        {"half a texel off", {10, 20, 40, 30}, frame(8.5, 4, 40, 30), false},
        {"stretched", {10, 20, 80, 30}, frame(8, 4, 40, 30), false},
        {"mirrored",
         {10, 20, 40, 30},
         {float(48.0 / 128), float(34.0 / 64), float(48.0 / 128), float(4.0 / 64), float(8.0 / 128),
          float(4.0 / 64), float(8.0 / 128), float(34.0 / 64)},
         false},
        {"no coordinates", {10, 20, 40, 30}, {}, false},
    };
    for (const Case& c : cases) {
        // A record of its own each, so no quad is held where another case drew it.
        PassRecord fresh;
        fresh.setPixels(W, H);
        fresh.begin();
        fresh.add(texture, nullptr, placed(c.at.x, c.at.y, c.at.w, c.at.h), {1, 1, 1, 1}, false, 0, c.uv);
        const PassRecord::Quad& q = fresh.quads()[0];
        ASSERT_EQ(q.laid.has_value(), c.laid) << c.what;
        EXPECT_EQ(q.opaque, c.laid) << c.what;
        if (!q.laid) continue;
        EXPECT_EQ(q.laid->pixels.x, 10) << c.what;
        EXPECT_EQ(q.laid->pixels.y, 20) << c.what;
        EXPECT_EQ(q.laid->pixels.width, 40) << c.what;
        EXPECT_EQ(q.laid->pixels.height, 30) << c.what;
        EXPECT_EQ(q.laid->texelX, 8) << c.what;
        EXPECT_EQ(q.laid->texelY, 4) << c.what;
    }
    PassRecord tinted;
    tinted.setPixels(W, H);
    tinted.begin();
    tinted.add(texture, nullptr, placed(10, 20, 40, 30), {1, 1, 1, 0.5f}, true, 0, frame(8, 4, 40, 30));
    EXPECT_TRUE(tinted.quads()[0].laid);
    EXPECT_FALSE(tinted.quads()[0].opaque) << "a tinted quad blends";
}

// How a quad is drawn is decided when it changes, and only then: each
// change below must be seen by a quad whose other properties stand.
TEST_F(LaidTest, HowAQuadIsDrawnFollowsWhatItDependsOn) {
    const Placed at{10, 20, 40, 30};
    upload(255);
    EXPECT_TRUE(pass(at, frame(8, 4, 40, 30)).opaque);
    EXPECT_TRUE(pass(at, frame(8, 4, 40, 30)).opaque) << "a standing quad keeps it";

    upload(128);
    EXPECT_TRUE(pass(at, frame(8, 4, 40, 30)).laid);
    EXPECT_FALSE(pass(at, frame(8, 4, 40, 30)).opaque) << "its texels uploaded again, not all opaque";
    upload(255);
    EXPECT_TRUE(pass(at, frame(8, 4, 40, 30)).opaque);

    EXPECT_FALSE(pass(at, frame(8.5, 4, 40, 30)).laid) << "other coordinates";
    EXPECT_TRUE(pass(at, frame(8, 4, 40, 30)).laid);

    // A slow mover is drawn where it was until the picture changes.
    EXPECT_TRUE(pass({10.4, 20, 40, 30}, frame(8, 4, 40, 30)).laid) << "held on whole pixels";
    EXPECT_FALSE(pass({10.4, 20, 40, 30}, frame(8, 4, 40, 30), {150, 60, 10, 10}).laid)
        << "drawn where it is now";
    EXPECT_TRUE(pass(at, frame(8, 4, 40, 30)).laid);

    record.setPixels(2 * W, 2 * H);
    EXPECT_FALSE(record.quads()[0].laid) << "on a buffer twice the size it is stretched";
    record.setPixels(W, H);
    EXPECT_TRUE(record.quads()[0].laid);
}

}  // namespace
