#include <gtest/gtest.h>

#include <cmath>

#include "SpriteTestSupport.h"
#include "runtime/gpu/GlContext3D.h"
#include "runtime/gpu/OffscreenGl.h"
#include "support/GlDriverLeaks.h"

// The sprite renderer on real GL ES (llvmpipe on SDL's offscreen driver in
// CI): a small scene of plain, mirrored, tinted and turned sprites from a
// generated atlas, and a DXT1 sprite, read back and checked at chosen pixels.
namespace gpu_test {
namespace {

constexpr int SIDE = 64;  // square, so a turn about the screen centre does not shear

struct Rgb {
    int r, g, b;
};

// Frame "split" (x 0..15): red on its left half, green on its right; frame
// "bands" (x 16..31): blue on its top half, white below.
std::vector<uint8_t> atlasTexels() {
    std::vector<uint8_t> bgra(32 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            Rgb c = x < 16 ? (x < 8 ? Rgb{255, 0, 0} : Rgb{0, 255, 0})
                           : (y < 8 ? Rgb{0, 0, 255} : Rgb{255, 255, 255});
            uint8_t* p = bgra.data() + (y * 32 + x) * 4;
            p[0] = uint8_t(c.b), p[1] = uint8_t(c.g), p[2] = uint8_t(c.r), p[3] = 255;
        }
    }
    return bgra;
}

class SpriteGlTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        auto made = rt::gpu::OffscreenGl::create(SIDE, SIDE);
        ASSERT_TRUE(made) << made.error();
        offscreen = made.value();
        tovan::test::pinDriverLibraries();
        gl = rt::gpu::GlContext3D::create();
        gl->setPresentHook([this] { offscreen->swap(); });
        DisplayObject3D::create3d(gl, SIDE, SIDE, SIDE, SIDE, 16);
        turn();
        ASSERT_TRUE(Qv3D::isContextReady) << "no GL ES 3 context";

        Files::put("scene/atlas.png", png(32, 16, atlasTexels()));
        Files::put("scene/atlas.xml", atlas("atlas.png", {{0, 0, 16, 16}, {16, 0, 16, 16}}));
        std::vector<uint8_t> blue(16 * 16 * 4);
        for (size_t i = 0; i < blue.size(); i += 4) blue[i] = 255, blue[i + 3] = 255;
        Files::put("scene/blue.atf", rt::gpu::TextureContainer::write(
                                         TextureFormat::Compressed, 16, 16,
                                         rt::gpu::DxtEncoder::encode(TextureFormat::Compressed, blue, 16, 16))
                                         .value());
    }
    void TearDown() override {
        // GPU objects go while their GL context is current.
        root.reset();
        TextureManager::reset();
        DisplayObject3D::resetRenderer();
        gl.reset();
        SpriteTest::TearDown();
    }

    std::shared_ptr<Sprite3D> at(const std::string& url, double x, double y, int frameIndex = 0) {
        auto s = sprite(url);
        s->x = x, s->y = y;
        s->setCurrentFrame(frameIndex);
        return s;
    }

    std::vector<uint8_t> draw() {
        DisplayObject3D::beginPass(root.get());
        root->addChildrenUv(Qv3D::STAGE_VALUE);
        EXPECT_TRUE(gl->clear(0, 0, 0, 1));
        DisplayObject3D::drawList();
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(gl->readBackBuffer(pixels));
        EXPECT_TRUE(gl->present());
        return pixels;
    }

    static ::testing::AssertionResult pixelIs(const std::vector<uint8_t>& bgra, int x, int y, Rgb c) {
        const uint8_t* p = bgra.data() + (size_t(y) * SIDE + x) * 4;
        if (std::abs(p[2] - c.r) <= 2 && std::abs(p[1] - c.g) <= 2 && std::abs(p[0] - c.b) <= 2) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "(" << x << ", " << y << ") is " << int(p[2]) << " " << int(p[1]) << " " << int(p[0])
               << ", expected " << c.r << " " << c.g << " " << c.b;
    }

    std::shared_ptr<rt::gpu::OffscreenGl> offscreen;  // outlives the context drawing with it
    std::shared_ptr<rt::gpu::GlContext3D> gl;
};

TEST_F(SpriteGlTest, PlainMirroredTintedAndTurnedSpritesLandWhereTheyShould) {
    at("scene/atlas.xml", 0, 0);                 // plain: red | green over x 0..16
    at("scene/atlas.xml", 32, 0)->scaleX = -1;   // mirrored: green | red over x 16..32
    auto tinted = at("scene/atlas.xml", 32, 0);  // tinted: x 32..48
    tinted->red = 0.5, tinted->green = 0.5;
    // A quarter turn about the screen centre: the rectangle at (0..16,
    // 32..48) goes to (32..48, 48..64), its top edge turned to the left.
    at("scene/atlas.xml", 0, 32, 1)->rotation = 90;
    at("scene/blue.atf", 48, 16);  // DXT1: x 48..64, y 16..32
    const auto pixels = draw();
    ASSERT_EQ(pixels.size(), size_t(SIDE) * SIDE * 4);

    struct Probe {
        int x, y;
        Rgb colour;
    } probes[] = {
        {4, 8, {255, 0, 0}},   {12, 8, {0, 255, 0}},       // plain
        {20, 8, {0, 255, 0}},  {28, 8, {255, 0, 0}},       // mirrored
        {36, 8, {128, 0, 0}},  {44, 8, {0, 128, 0}},       // tinted
        {36, 56, {0, 0, 255}}, {44, 56, {255, 255, 255}},  // turned
        {56, 24, {0, 0, 255}},                             // DXT1
        {4, 40, {0, 0, 0}},    {56, 4, {0, 0, 0}},         // cleared, nothing drawn
    };
    for (const Probe& p : probes) EXPECT_TRUE(pixelIs(pixels, p.x, p.y, p.colour));
}

TEST_F(SpriteGlTest, ANewContextDrawsTheSameSceneAgain) {
    at("scene/atlas.xml", 0, 0);
    at("scene/blue.atf", 48, 16);
    ASSERT_TRUE(pixelIs(draw(), 12, 8, {0, 255, 0}));

    offscreen->dropContext();
    gl->contextLost(false);
    ASSERT_TRUE(offscreen->createContext());
    gl->contextCreated();
    ASSERT_TRUE(Qv3D::isContextReady);
    frame(6);  // both images fetched and decoded again
    turn();
    const auto pixels = draw();
    EXPECT_TRUE(pixelIs(pixels, 4, 8, {255, 0, 0}));
    EXPECT_TRUE(pixelIs(pixels, 12, 8, {0, 255, 0}));
    EXPECT_TRUE(pixelIs(pixels, 56, 24, {0, 0, 255}));
}

}  // namespace
}  // namespace gpu_test
