/*
 * Draws frames through a window opened offscreen and checks the pixels handed back, the frame
 * count and the context notices. Set-up waits for the GPU context, then installs a scene drawer
 * and gives the overlay a surface with two patches, so a test can tell scene, opaque layer and
 * blended layer apart by where it probes. Two tests end the context, one by dropping it and one by
 * destroying the window, and check that objects made from it turn invalid and that later calls are
 * refused.
 */
#include "runtime/app/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GlPixels.h"
#include "runtime/loop/RunLoop.h"
#include "support/GlDriverLeaks.h"

// The window on SDL's offscreen driver: the GPU scene drawn through the GPU
// context, the 2D layer over it, one swap; and a lost context.
namespace rt {
namespace {

using test::Rgba;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int W = 48, H = 32;
constexpr Rgba SCENE{204, 51, 0, 255};

struct WindowTest : ::testing::Test {
    std::unique_ptr<Window> window;
    test::Surface surface{W, H};
    std::vector<std::string> notices;

    void SetUp() override {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        WindowOptions options;
        options.width = W;
        options.height = H;
        options.offscreen = true;
        auto opened = Window::open(options);
        ASSERT_TRUE(opened) << opened.error();
        window = std::move(opened.value());
        tovan::test::pinDriverLibraries();
        gpu::Context3D& gpu = *window->context3D();
        // Both listeners go on before the context is requested. Added later, they could miss the
        // first notice, and the tests expect "created 1" at the head of the list.
        gpu.addNoticeListener(gpu::Context3D::Notice::Created, listener([this](const Value& v) {
                                  notices.push_back("created " + v.toString());
                              }));
        gpu.addNoticeListener(gpu::Context3D::Notice::Lost, listener([this](const Value& v) {
                                  notices.push_back("lost " + v.toString());
                              }));
        gpu.requestContext();
        RunLoop::instance().runUntil([&] { return gpu.ready(); });
        ASSERT_TRUE(gpu.ready());
        // The engine's part of a frame: clear and present through the context.
        window->setSceneDrawer(listener([this] {
            gpu::Context3D& c = *window->context3D();
            c.configureBackBuffer(W, H);
            c.clear(SCENE.r / 255.f, SCENE.g / 255.f, SCENE.b / 255.f);
            c.present();
        }));
        // The opaque patch covers 8 to 15 in both directions, the half-transparent one x 24 to 31
        // and y 8 to 15. Point (0, 0) lies in neither and shows what is under the layer.
        surface.fill(8, 8, 8, 8, {0, 0, 255, 255});
        surface.fill(24, 8, 8, 8, {64, 64, 64, 128});
        window->overlay().setSurface({surface.bytes.data(), W, H, W * 4});
    }

    // gtest's fatal assertions need a void function, so a failed draw is recorded with EXPECT and
    // the image is returned as drawFrame left it.
    Image frame() {
        Image shown;
        gpu::Status s = window->drawFrame(&shown);
        EXPECT_TRUE(s) << s.error();
        return shown;
    }
};

TEST_F(WindowTest, OpensOffscreenOnGlEs3) {
    EXPECT_TRUE(window->offscreen());
    EXPECT_EQ(window->pixelWidth(), W);
    EXPECT_EQ(window->pixelHeight(), H);
    EXPECT_EQ(window->screenWidth(), W);
    EXPECT_EQ(window->screenHeight(), H);
    EXPECT_THAT(window->context3D()->driverInfo(), HasSubstr("OpenGL ES 3"));
    EXPECT_THAT(notices, ElementsAre("created 1"));
}

TEST_F(WindowTest, ShowsTheSceneWithTheStageLayerOverIt) {
    Image shown = frame();
    ASSERT_EQ(shown.width, W);
    ASSERT_EQ(shown.height, H);
    EXPECT_TRUE(test::pixelOf(shown, 0, 0).near(SCENE)) << test::pixelOf(shown, 0, 0);
    EXPECT_TRUE(test::pixelOf(shown, 12, 12).near({0, 0, 255, 255})) << test::pixelOf(shown, 12, 12);
    // (31, 15) is the last pixel of the blended patch, so a layer shifted one pixel up or left
    // would show bare scene here.
    EXPECT_TRUE(test::pixelOf(shown, 31, 15).near(test::over({64, 64, 64, 128}, SCENE)))
        << test::pixelOf(shown, 31, 15);
    EXPECT_EQ(window->framesShown(), 1u);
}

TEST_F(WindowTest, AFrameInWhichTheSceneDrewNothingShowsTheLayerOverBlack) {
    window->setSceneDrawer(Task());
    Image shown = frame();
    EXPECT_TRUE(test::pixelOf(shown, 0, 0).near({0, 0, 0, 255})) << test::pixelOf(shown, 0, 0);
    EXPECT_TRUE(test::pixelOf(shown, 12, 12).near({0, 0, 255, 255})) << test::pixelOf(shown, 12, 12);
}

TEST_F(WindowTest, ALostContextFreesEverythingAndANewOneIsAnnounced) {
    gpu::Context3D& gpu = *window->context3D();
    auto texture = gpu.createTexture(8, 8, gpu::TextureFormat::Bgra);
    auto buffer = gpu.createVertexBuffer(4, 2);
    ASSERT_TRUE(texture && buffer);
    // A frame is drawn first so that the overlay has a texture; without it the zero after the drop
    // would prove nothing.
    frame();
    ASSERT_NE(window->overlay().names().texture, 0u);

    window->dropContext();
    EXPECT_FALSE(window->hasContext());
    EXPECT_THAT(notices, ElementsAre("created 1", "lost 1"));
    EXPECT_EQ(gpu.liveObjectCount(), 0u);
    EXPECT_FALSE(texture.value()->valid());
    EXPECT_FALSE(buffer.value()->valid());
    EXPECT_EQ(window->overlay().names().texture, 0u);
    // What the engine's probe sees, and a frame: refused, nothing touches GL.
    EXPECT_FALSE(gpu.createVertexBuffer(4, 2));
    EXPECT_FALSE(window->drawFrame());
    EXPECT_EQ(window->framesShown(), 1u);

    ASSERT_TRUE(window->recreateContext());
    EXPECT_THAT(notices, ElementsAre("created 1", "lost 1", "created 2"));
    // Neither the drawer nor the overlay's surface is set again, so both must carry over to the
    // new context.
    Image shown = frame();
    EXPECT_TRUE(test::pixelOf(shown, 0, 0).near(SCENE)) << test::pixelOf(shown, 0, 0);
    EXPECT_TRUE(test::pixelOf(shown, 12, 12).near({0, 0, 255, 255})) << test::pixelOf(shown, 12, 12);
}

TEST_F(WindowTest, TheGpuContextOutlivingTheWindowRefusesCalls) {
    // This second owner keeps the context object alive past the reset below, so the calls after it
    // reach a live object whose window is gone.
    std::shared_ptr<gpu::GlContext3D> kept = window->context3D();
    auto texture = kept->createTexture(8, 8, gpu::TextureFormat::Bgra);
    ASSERT_TRUE(texture);
    window.reset();
    EXPECT_FALSE(texture.value()->valid());
    EXPECT_FALSE(kept->createVertexBuffer(4, 2));
    EXPECT_FALSE(kept->present());
}

}  // namespace
}  // namespace rt
