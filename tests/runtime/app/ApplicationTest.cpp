/*
 * Runs a real Application on a small offscreen window and steps it by virtual frames, so that a
 * test decides when a frame happens and can count what it did. Most tests here hang a scene
 * painter on the stage's enterFrame, change a display object or the scene, run some frames, and
 * then compare sampled pixels with the window's counters of frames shown and pixels composed. The
 * rest feed SDL events, through the queue or straight into handleEvent, and look at the stage, the
 * focus or the run's end. Counters run on through a test, so a step is measured as a difference
 * from a value read just before it.
 */
#include "runtime/app/Application.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GlPixels.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SoftKeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/text/FontSetup.h"
#include "runtime/text/TextField.h"
#include "runtime/zip/Png.h"
#include "support/GlDriverLeaks.h"

// The whole client frame on SDL's offscreen driver and the virtual run loop:
// the stage's "enterFrame" draws the GPU scene (as the engine does), the
// Cairo renderer draws the stage, the window shows both; SDL's queue feeds
// input, resize, activation and quit.
namespace rt {
namespace {

using test::Rgba;
using ::testing::ElementsAre;

// Small enough to reason about by hand: a whole frame is 64 * 48 = 3072 pixels, and the W * H / 8
// that several tests use as an upper bound for a partial update is 384.
constexpr int W = 64, H = 48;
// As floats this is 0, 0.4 and 0.2, and 102 / 255 and 51 / 255 come back to the same bytes. It has
// no red, so it cannot be confused with MARK or with the red and blue boxes laid over it.
constexpr Rgba SCENE{0, 102, 51, 255};

// The application is a fixture member and so outlives the test body, while many listeners hold
// references to the body's local variables. Those listeners stay registered when the body returns,
// so a TearDown added here must not run frames or turn the loop.
struct ApplicationTest : ::testing::Test {
    static constexpr Rgba MARK{204, 0, 0, 255};

    std::unique_ptr<Application> app;
    std::vector<std::string> log;
    // Areas to repaint on the next frame, in window pixels. The painter of
    // drawSceneOnceThenPatches empties the list after use, so a test sets it again for another
    // patched frame.
    std::vector<gpu::ScissorRect> patches;
    bool sceneDrawn = false;

    // Before the first text layout of the process.
    static void SetUpTestSuite() { FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    // The loop is put on the virtual driver first, so time moves when a test runs it and not by
    // the clock. If the open fails, the fatal assertion makes gtest skip the test body, which
    // therefore may use app without a null check.
    void SetUp() override {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        ApplicationOptions options;
        options.window.width = W;
        options.window.height = H;
        options.window.offscreen = true;
        auto opened = Application::open(options);
        ASSERT_TRUE(opened) << opened.error();
        app = std::move(opened.value());
        tovan::test::pinDriverLibraries();
    }

    // The context made and its back buffer set, as the engine has them
    // before its first frame.
    gpu::Context3D& readyContext() {
        // The context is not ready at once after the request, so the loop is run until it is. As
        // that may run frames too, a test that measures frames or pixels reads its starting counts
        // after this call.
        gpu::Context3D& gpu = app->context3D();
        gpu.requestContext();
        RunLoop::instance().runUntil([&] { return gpu.ready(); });
        gpu.configureBackBuffer(W, H);
        return gpu;
    }
    void clearTo(Rgba c) { app->context3D().clear(c.r / 255.f, c.g / 255.f, c.b / 255.f); }
    // The scene drawn on the first frame and kept after it; on a frame with
    // patches they are painted in MARK over the kept scene, as the engine's
    // pass paints where its quads changed.
    void drawSceneOnceThenPatches() {
        // The listener's capture of gpu stays valid after this method returns, because it refers
        // to the application's context and not to a local. The same holds in drawSceneEachFrame.
        gpu::Context3D& gpu = readyContext();
        app->stage().addEventListener(Event::ENTER_FRAME, eventListener([this, &gpu](Event&) {
                                          // Patches are looked at before sceneDrawn, so they
                                          // belong to a frame after the first: set earlier, they
                                          // would be painted with no scene beneath them and the
                                          // full scene would wait for the next frame.
                                          if (!patches.empty()) {
                                              for (const gpu::ScissorRect& p : patches) {
                                                  // The clear is confined to the area set just before
                                                  // it, and one present closes the frame after the
                                                  // last patch. Several separate areas thus count as
                                                  // one change of the scene.
                                                  gpu.setDrawArea(p);
                                                  clearTo(MARK);
                                              }
                                              gpu.present();
                                              patches.clear();
                                          } else if (sceneDrawn) {
                                              // A frame that neither presents nor keeps the scene
                                              // means the scene is gone, and the layer is then
                                              // shown over black. This call is what lets an
                                              // unchanged scene stay on screen undrawn.
                                              gpu.keepPresent();
                                          } else {
                                              clearTo(SCENE);
                                              gpu.present();
                                              sceneDrawn = true;
                                          }
                                      }));
    }
    // What the engine does on each display frame once its context is there.
    void drawSceneEachFrame() {
        gpu::Context3D& gpu = readyContext();
        ASSERT_TRUE(gpu.ready());
        app->stage().addEventListener(Event::ENTER_FRAME, eventListener([&gpu](Event&) {
                                          gpu.clear(SCENE.r / 255.f, SCENE.g / 255.f, SCENE.b / 255.f);
                                          gpu.present();
                                      }));
    }
    Result<Image> nextFrame() {
        // Starts as a failure so that a frame that never answers the request shows up in the
        // caller's ASSERT_TRUE as "no frame". The request is made before the frame that serves it,
        // and the callback writes into this local.
        Result<Image> shot = Result<Image>::failure("no frame");
        app->requestSnapshot([&shot](const Result<Image>& image) { shot = image; });
        RunLoop::instance().runFrames(1);
        return shot;
    }
    void record(std::string_view type) {
        app->stage().addEventListener(type, eventListener([this](Event& e) { log.push_back(e.type()); }));
    }
    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so comparing with 1 catches both failures. SDL copies the event, which is
    // why a by-value parameter will do.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Queues press and release at one point but does not deliver them: the caller has to turn the
    // loop before it looks at the result.
    void click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = app->window().id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
        e.type = SDL_MOUSEBUTTONUP;
        push(e);
    }
    // The event's data fields stay zero. A resize sent this way carries no size, so the
    // application has to ask the window for it.
    SDL_Event windowEvent(SDL_WindowEventID what) const {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = app->window().id();
        e.window.event = what;
        return e;
    }
};

// The rectangle is drawn at the shape's own origin and placed with setX and setY, so a test moves
// it later by its position alone, without touching its graphics.
std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t colour, double alpha) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(colour, alpha);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    shape->setX(x);
    shape->setY(y);
    return shape;
}

TEST_F(ApplicationTest, TheStageIsTheWindowsDrawable) {
    EXPECT_EQ(app->stage().stageWidth(), W);
    EXPECT_EQ(app->stage().stageHeight(), H);
    // Offscreen the full screen is the window.
    EXPECT_EQ(app->stage().fullScreenWidth(), W);
    EXPECT_EQ(app->screenResolutionX(), W);
    EXPECT_EQ(app->screenResolutionY(), H);
    EXPECT_EQ(Application::cpuArchitecture(), "x86");
}

TEST_F(ApplicationTest, AFrameShowsTheGpuSceneWithTheStageOverItAndSnapshotsToPng) {
    drawSceneEachFrame();
    app->stage().addChild(box(8, 8, 16, 16, 0xFF0000, 1));
    app->stage().addChild(box(40, 8, 16, 16, 0xFFFFFF, 0.5));
    // Black at half alpha adds nothing: only the scene's own half shows.
    app->stage().addChild(box(8, 28, 16, 16, 0x000000, 0.5));

    const std::filesystem::path file = ::testing::TempDir() + "/window-snapshot.png";
    Result<bool> written = Result<bool>::failure("not yet");
    // Asked for before nextFrame makes its own request, so the same single frame serves both and
    // the two pictures can be compared byte for byte below.
    app->requestSnapshotPng(file, [&](const Result<bool>& r) { written = r; });
    Result<Image> shot = nextFrame();
    ASSERT_TRUE(shot) << shot.error();
    ASSERT_TRUE(written) << written.error();
    const Image& shown = shot.value();
    ASSERT_EQ(shown.width, W);
    EXPECT_TRUE(test::pixelOf(shown, 2, 40).near(SCENE)) << test::pixelOf(shown, 2, 40);
    EXPECT_TRUE(test::pixelOf(shown, 15, 15).near({255, 0, 0, 255})) << test::pixelOf(shown, 15, 15);
    // White at half alpha with the colour already multiplied by it. Over SCENE it gives about 128
    // + 102 / 2 = 179 green and 128 + 51 / 2 = 153 blue, with 128 red.
    const Rgba halfWhite{128, 128, 128, 128};
    EXPECT_TRUE(test::pixelOf(shown, 47, 15).near(test::over(halfWhite, SCENE)))
        << test::pixelOf(shown, 47, 15);
    EXPECT_TRUE(test::pixelOf(shown, 15, 35).near(test::over({0, 0, 0, 128}, SCENE)))
        << test::pixelOf(shown, 15, 35);

    Result<fs::Bytes> png = fs::readAll(file);
    ASSERT_TRUE(png) << png.error();
    Result<Image> back = Png::decode(png.value());
    ASSERT_TRUE(back) << back.error();
    // Exact equality, unlike the near checks above: PNG loses nothing, and both results come from
    // one frame.
    EXPECT_EQ(back.value().bgra, shown.bgra);
    std::filesystem::remove(file);
}

TEST_F(ApplicationTest, TheStageLayerIsUploadedOnlyWhereTheStageChanged) {
    drawSceneEachFrame();
    auto moving = box(0, 0, 8, 8, 0x0000FF, 1);
    app->stage().addChild(moving);
    RunLoop::instance().runFrames(1);
    const StageOverlay& overlay = app->window().overlay();
    EXPECT_EQ(overlay.uploadedPixels(), uint64_t(W * H));
    RunLoop::instance().runFrames(3);
    // The scene is presented on all four frames so far, yet the layer was uploaded on the first
    // alone: drawing the scene does not make the layer dirty.
    EXPECT_EQ(overlay.uploadCount(), 1u);

    moving->setX(30);
    Result<Image> shot = nextFrame();
    ASSERT_TRUE(shot);
    EXPECT_EQ(overlay.uploadCount(), 3u) << "the old place and the new, apart";
    // The two 8 by 8 places are 128 pixels, well inside the 384 allowed beyond the first full
    // upload. One box around both would be 38 * 8 = 304 and would pass here too, so it is the
    // upload count above that proves they went up separately.
    EXPECT_LT(overlay.uploadedPixels(), uint64_t(W * H + W * H / 8));
    EXPECT_TRUE(test::pixelOf(shot.value(), 3, 3).near(SCENE)) << test::pixelOf(shot.value(), 3, 3);
    EXPECT_TRUE(test::pixelOf(shot.value(), 33, 3).near({0, 0, 255, 255}))
        << test::pixelOf(shot.value(), 33, 3);
}

TEST_F(ApplicationTest, AStillScreenIsShownOnceAndAgainOnlyWhenALayerChanges) {
    auto moving = box(0, 0, 8, 8, 0x0000FF, 1);
    app->stage().addChild(moving);
    const Window& window = app->window();
    RunLoop::instance().runFrames(1);
    EXPECT_EQ(window.framesShown(), 1u);
    RunLoop::instance().runFrames(5);
    EXPECT_EQ(window.framesShown(), 1u);

    moving->setX(20);
    RunLoop::instance().runFrames(3);
    EXPECT_EQ(window.framesShown(), 2u);

    // A scene presented each frame is shown each frame; once it stops, one
    // more frame shows the layer over black and then the screen rests.
    bool presenting = true;
    gpu::Context3D& gpu = readyContext();
    app->stage().addEventListener(Event::ENTER_FRAME, eventListener([&](Event&) {
                                      if (!presenting) return;
                                      gpu.clear(0, 0.4f, 0.2f);
                                      gpu.present();
                                  }));
    // Read after readyContext, whose loop run may itself have shown a frame.
    const uint64_t before = window.framesShown();
    RunLoop::instance().runFrames(4);
    EXPECT_EQ(window.framesShown(), before + 4);
    presenting = false;
    RunLoop::instance().runFrames(4);
    // Four frames with the scene and one more without it. The other three frames after the stop
    // change nothing and are not shown.
    EXPECT_EQ(window.framesShown(), before + 5);

    // A snapshot always reads a fresh frame, and so does a capture outside
    // the loop's frames (the last picture of a run).
    Result<Image> shot = nextFrame();
    ASSERT_TRUE(shot) << shot.error();
    const uint64_t shown = window.framesShown();
    Result<Image> captured = app->captureFrame();
    ASSERT_TRUE(captured) << captured.error();
    // captureFrame draws a frame of its own outside the loop, so it raises the count by one even
    // though nothing changed. Its picture must still equal the snapshot's.
    EXPECT_EQ(window.framesShown(), shown + 1);
    EXPECT_EQ(captured.value().bgra, shot.value().bgra);
    EXPECT_TRUE(test::pixelOf(shot.value(), 40, 40).near({0, 0, 0, 255}))
        << test::pixelOf(shot.value(), 40, 40);
}

TEST_F(ApplicationTest, AKeptSceneRestsAndIsDrawnAgainUnderAChangedLayerAndAtExit) {
    gpu::Context3D& gpu = readyContext();
    // The engine draws its scene once, then keeps it; asked again, it draws
    // the same picture.
    auto draw = [&gpu] {
        gpu.clear(SCENE.r / 255.f, SCENE.g / 255.f, SCENE.b / 255.f);
        gpu.present();
    };
    bool drawn = false, showing = true;
    int redraws = 0;
    app->stage().addEventListener(Event::ENTER_FRAME, eventListener([&](Event&) {
                                      if (!showing) return;
                                      if (drawn) {
                                          gpu.keepPresent();
                                      } else {
                                          draw();
                                          drawn = true;
                                      }
                                  }));
    // The second way into draw: the window asks for the scene when it needs it under a changed
    // layer. The listener must paint the same picture as the frame did, or the repainted places
    // would stand out from the kept ones.
    gpu.addNoticeListener(gpu::Context3D::Notice::Redraw, listener([&](const Value&) {
                              ++redraws;
                              draw();
                          }));
    auto moving = box(0, 0, 8, 8, 0x0000FF, 1);
    app->stage().addChild(moving);
    const Window& window = app->window();
    RunLoop::instance().runFrames(1);
    const uint64_t first = window.framesShown();
    RunLoop::instance().runFrames(5);
    EXPECT_EQ(window.framesShown(), first) << "nothing changed: nothing drawn";
    EXPECT_EQ(redraws, 0);

    moving->setX(20);
    Result<Image> shot = nextFrame();
    ASSERT_TRUE(shot) << shot.error();
    // The box goes from columns 0 to 7 to columns 20 to 27. The places do not touch, so the scene
    // is asked for once for each.
    EXPECT_EQ(redraws, 2) << "the layer changed over the kept scene, at the old place and the new";
    EXPECT_TRUE(test::pixelOf(shot.value(), 3, 3).near(SCENE)) << test::pixelOf(shot.value(), 3, 3);
    EXPECT_TRUE(test::pixelOf(shot.value(), 23, 3).near({0, 0, 255, 255}));

    Result<Image> captured = app->captureFrame();
    ASSERT_TRUE(captured) << captured.error();
    EXPECT_EQ(redraws, 2) << "the composite still holds the picture";
    EXPECT_EQ(captured.value().bgra, shot.value().bgra) << "the exit picture is the last one shown";

    // A scene that is neither drawn nor kept is gone: one frame of the layer
    // over black, then rest.
    showing = false;
    RunLoop::instance().runFrames(3);
    Result<Image> last = app->captureFrame();
    ASSERT_TRUE(last) << last.error();
    EXPECT_EQ(redraws, 2);
    EXPECT_TRUE(test::pixelOf(last.value(), 3, 3).near({0, 0, 0, 255})) << test::pixelOf(last.value(), 3, 3);
}

TEST_F(ApplicationTest, AFrameIsComposedAgainOnlyWhereTheSceneOrTheLayerChanged) {
    drawSceneOnceThenPatches();
    gpu::Context3D& gpu = app->context3D();
    // Optional, because the context may have no draw area set. An empty entry would mean a redraw
    // that was not limited to a part, which the check on both entries below refuses.
    std::vector<std::optional<gpu::ScissorRect>> redrawn;
    gpu.addNoticeListener(gpu::Context3D::Notice::Redraw, listener([&](const Value&) {
                              redrawn.push_back(gpu.drawArea());
                              clearTo(SCENE);
                              gpu.present();
                          }));
    auto moving = box(0, 0, 8, 8, 0x0000FF, 1);
    app->stage().addChild(moving);
    const Window& window = app->window();
    ASSERT_TRUE(window.keepsComposite());
    RunLoop::instance().runFrames(3);
    EXPECT_EQ(window.pixelsComposed(), uint64_t(W * H));

    // The layer moved: the scene is drawn again under it, there only, at
    // the old place and the new.
    moving->setX(20);
    RunLoop::instance().runFrames(1);
    // Takes off the 3072 pixels of the first full frame, leaving what the move alone cost.
    const uint64_t moved = window.pixelsComposed() - W * H;
    EXPECT_GT(moved, 0u);
    // At least the two 8 by 8 places, 128 pixels, with room for some margin at the edges. A single
    // box around both would be 28 * 8 = 224 and also fit under 384, so the two recorded redraws
    // are what tells the cases apart.
    EXPECT_LT(moved, uint64_t(W * H / 8));
    ASSERT_EQ(redrawn.size(), 2u);
    ASSERT_TRUE(redrawn[0] && redrawn[1]);
    EXPECT_EQ(
        uint64_t(redrawn[0]->width) * redrawn[0]->height + uint64_t(redrawn[1]->width) * redrawn[1]->height,
        moved);

    // A patch of the scene: composed there and nowhere else.
    patches = {{40, 30, 8, 8}};
    RunLoop::instance().runFrames(1);
    // Exactly 8 * 8, with no margin: the scene's own areas are composed as given.
    EXPECT_EQ(window.pixelsComposed() - W * H - moved, 64u);
    EXPECT_EQ(redrawn.size(), 2u) << "the patch covers all that changed";

    Result<Image> shot = app->captureFrame();
    ASSERT_TRUE(shot) << shot.error();
    EXPECT_TRUE(test::pixelOf(shot.value(), 44, 34).near(MARK)) << test::pixelOf(shot.value(), 44, 34);
    // Column 39 is the last one left of the patch, so this catches a patch that spills over by a
    // pixel.
    EXPECT_TRUE(test::pixelOf(shot.value(), 39, 34).near(SCENE)) << test::pixelOf(shot.value(), 39, 34);
    EXPECT_TRUE(test::pixelOf(shot.value(), 3, 3).near(SCENE)) << test::pixelOf(shot.value(), 3, 3);
    EXPECT_TRUE(test::pixelOf(shot.value(), 23, 3).near({0, 0, 255, 255}))
        << test::pixelOf(shot.value(), 23, 3);
    EXPECT_TRUE(test::pixelOf(shot.value(), 10, 40).near(SCENE)) << test::pixelOf(shot.value(), 10, 40);
}

TEST_F(ApplicationTest, OverlappingChangesOfTheSceneAreComposedOncePerPixel) {
    drawSceneOnceThenPatches();
    gpu::Context3D& gpu = app->context3D();
    int redraws = 0;
    gpu.addNoticeListener(gpu::Context3D::Notice::Redraw, listener([&](const Value&) {
                              ++redraws;
                              clearTo(SCENE);
                              gpu.present();
                          }));
    // A veil over everything: laid twice on a pixel, it would show lighter there.
    app->stage().addChild(box(0, 0, W, H, 0xFFFFFF, 0.5));
    const Window& window = app->window();
    RunLoop::instance().runFrames(3);
    const uint64_t first = window.pixelsComposed();

    // Two patches that overlap at a corner, as two drifting clouds one a
    // little below the other.
    patches = {{8, 8, 24, 12}, {20, 16, 24, 12}};
    RunLoop::instance().runFrames(1);
    // The patches share columns 20 to 31 and rows 16 to 19, 12 * 4 = 48 pixels, so 288 + 288 - 48
    // = 528 are due. The box around both would be 36 * 20 = 720.
    EXPECT_EQ(window.pixelsComposed() - first, uint64_t(2 * 24 * 12 - 12 * 4))
        << "both patches, each pixel once: not the box around them";
    EXPECT_EQ(redraws, 0) << "the scene drew all that is composed";

    Result<Image> shot = app->captureFrame();
    ASSERT_TRUE(shot) << shot.error();
    const Image& frame = shot.value();
    const Rgba veiled = test::pixelOf(frame, 10, 10), untouched = test::pixelOf(frame, 60, 40);
    EXPECT_FALSE(veiled.near(untouched)) << "the patch is the mark under the veil";
    EXPECT_TRUE(test::pixelOf(frame, 22, 18).near(veiled)) << "where they overlap, veiled once";
    EXPECT_TRUE(test::pixelOf(frame, 42, 26).near(veiled)) << test::pixelOf(frame, 42, 26);
    // This point lies inside the box around the two patches but in neither of them.
    EXPECT_TRUE(test::pixelOf(frame, 40, 10).near(untouched)) << "beside the patches: as it was";
}

TEST_F(ApplicationTest, ChangesFarApartOnTheLayerAreComposedApart) {
    gpu::Context3D& gpu = readyContext();
    auto drawScene = [&gpu] {
        gpu.clear(SCENE.r / 255.f, SCENE.g / 255.f, SCENE.b / 255.f);
        gpu.present();
    };
    bool drawn = false;
    app->stage().addEventListener(Event::ENTER_FRAME, eventListener([&](Event&) {
                                      if (drawn) {
                                          gpu.keepPresent();
                                          return;
                                      }
                                      drawScene();
                                      drawn = true;
                                  }));
    std::vector<gpu::ScissorRect> redrawn;
    gpu.addNoticeListener(gpu::Context3D::Notice::Redraw, listener([&](const Value&) {
                              if (gpu.drawArea()) redrawn.push_back(*gpu.drawArea());
                              drawScene();
                          }));
    // Two corners of the window, as a glowing button and a notice far from it.
    auto left = box(0, 0, 6, 6, 0xFF0000, 1);
    auto right = box(W - 8, H - 8, 6, 6, 0x0000FF, 1);
    app->stage().addChild(left);
    app->stage().addChild(right);
    const Window& window = app->window();
    RunLoop::instance().runFrames(3);
    // Both counts are taken once the first full frames are over, so that the single frame after
    // the moves is measured alone.
    const uint64_t first = window.pixelsComposed(), copied = window.pixelsCopied();

    // Each box moves by 2 and overlaps its old place, so old and new make one area per corner,
    // about 8 by 6 pixels. In the tests where the box jumps clear of its old place, one move makes
    // two areas.
    left->setX(2);
    right->setX(W - 6);
    RunLoop::instance().runFrames(1);
    const uint64_t composed = window.pixelsComposed() - first;
    // Offscreen the window's surface keeps the last frame: the two areas
    // are composed in it, nothing is copied, and it shows the whole picture.
    EXPECT_EQ(window.pixelsCopied(), copied);
    // Reads the window's own framebuffer and not a snapshot, since captureFrame would draw a new
    // frame and hide what the last one left there. GL counts rows from the bottom, so y = 3 is
    // read at row 44. The previous read binding is put back for the renderer, and alpha is set to
    // 255 to keep it out of the comparison.
    auto shown = [](int x, int y) {
        GLint was = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &was);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        uint8_t p[4] = {};
        glReadPixels(x, H - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(was));
        return Rgba{p[0], p[1], p[2], 255};
    };
    EXPECT_TRUE(shown(4, 3).near({255, 0, 0, 255})) << shown(4, 3);
    EXPECT_TRUE(shown(1, 3).near(SCENE)) << shown(1, 3);
    EXPECT_TRUE(shown(W - 3, H - 5).near({0, 0, 255, 255})) << shown(W - 3, H - 5);
    EXPECT_TRUE(shown(W / 2, H / 2).near(SCENE)) << shown(W / 2, H / 2);
    ASSERT_EQ(redrawn.size(), 2u) << "one pass of the scene under each corner";
    uint64_t areas = 0;
    for (const gpu::ScissorRect& r : redrawn) {
        areas += uint64_t(r.width) * uint64_t(r.height);
        // A box around both corners would be nearly as large as the window, so staying under half
        // of each side shows that the areas were not joined.
        EXPECT_LT(r.width, W / 2);
        EXPECT_LT(r.height, H / 2);
    }
    EXPECT_EQ(composed, areas);
    EXPECT_LT(composed, uint64_t(W * H / 8));

    Result<Image> shot = app->captureFrame();
    ASSERT_TRUE(shot) << shot.error();
    const Image& frame = shot.value();
    EXPECT_TRUE(test::pixelOf(frame, 4, 3).near({255, 0, 0, 255})) << test::pixelOf(frame, 4, 3);
    EXPECT_TRUE(test::pixelOf(frame, 1, 3).near(SCENE)) << "the old place is cleared to the scene";
    EXPECT_TRUE(test::pixelOf(frame, W - 3, H - 5).near({0, 0, 255, 255}))
        << test::pixelOf(frame, W - 3, H - 5);
    // Column 57 belonged to the right box before its move and lies just left of it now, so it must
    // show the scene again.
    EXPECT_TRUE(test::pixelOf(frame, W - 7, H - 5).near(SCENE)) << test::pixelOf(frame, W - 7, H - 5);
    EXPECT_TRUE(test::pixelOf(frame, W / 2, H / 2).near(SCENE)) << test::pixelOf(frame, W / 2, H / 2);
}

TEST_F(ApplicationTest, AnExposedWindowIsShownWholeAgain) {
    app->stage().addChild(box(0, 0, 8, 8, 0x0000FF, 1));
    const Window& window = app->window();
    RunLoop::instance().runFrames(3);
    const uint64_t shown = window.framesShown(), composed = window.pixelsComposed();
    push(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    RunLoop::instance().runFrames(3);
    EXPECT_EQ(window.framesShown(), shown + 1) << "what the display lost is drawn once";
    // All 3072 pixels, although neither layer nor scene changed: after an expose nothing on the
    // screen can be relied on, so a partial update would not do.
    EXPECT_EQ(window.pixelsComposed(), composed + W * H);
}

TEST_F(ApplicationTest, InputFromTheQueueReachesTheStage) {
    record(MouseEvent::MOUSE_DOWN);
    std::vector<double> at;
    app->stage().addEventListener(MouseEvent::MOUSE_UP, eventListener([&](Event& e) {
                                      at = {e.as<MouseEvent>()->stageX, e.as<MouseEvent>()->stageY};
                                  }));
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = app->window().id();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;
    push(press);
    press.type = SDL_MOUSEBUTTONUP;
    push(press);
    // One turn of the loop delivers the queued events; no display frame has to be run for them.
    RunLoop::instance().turn();
    EXPECT_THAT(log, ElementsAre("mouseDown"));
    EXPECT_THAT(at, ElementsAre(10, 20));
}

TEST_F(ApplicationTest, AFocusedInputFieldTakesTypedTextAndOthersDoNot) {
    auto field = std::make_shared<TextField>();
    field->setType(TextFieldType::Input);
    field->setWidth(40);
    field->setHeight(20);
    app->stage().addChild(field);
    auto typeText = [&](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event is zeroed and the copy stops one byte short of the buffer, so the text stays
        // terminated whatever its length.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        SDL_PushEvent(&e);  // dropped by SDL itself while text input is off
        RunLoop::instance().turn();
    };
    typeText("x");
    EXPECT_FALSE(SDL_IsTextInputActive());

    click(5, 5);
    // click has just queued the events, and focus moves when they are handled. Without this turn
    // the checks below would still see the old state.
    RunLoop::instance().turn();
    ASSERT_EQ(app->stage().focus(), field.get());
    EXPECT_TRUE(SDL_IsTextInputActive());
    typeText("\xe4\xbd\xa0\xe5\xa5\xbd");
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    push(backspace);
    RunLoop::instance().turn();
    // Six bytes went in and one backspace leaves three: it takes away a whole character, not a
    // single byte, which would leave broken UTF-8.
    EXPECT_EQ(field->text(), "\xe4\xbd\xa0");

    click(60, 40);
    RunLoop::instance().turn();
    EXPECT_EQ(app->stage().focus(), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
    typeText("y");
    EXPECT_EQ(field->text(), "\xe4\xbd\xa0");
}

TEST_F(ApplicationTest, TheSoftKeyboardShowsOnlyWhenForced) {
    auto field = std::make_shared<TextField>();
    field->setType(TextFieldType::Input);
    app->stage().addChild(field);
    record(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
    app->stage().setFocus(field.get());
    EXPECT_THAT(log, ::testing::IsEmpty());  // a desktop shows none

    // The field is held by this test and moves on to a second application, so it is taken off the
    // first stage before that stage goes away.
    app->stage().removeChild(field.get());
    app.reset();
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    ApplicationOptions options;
    options.window = {W, H, "forced", true};
    options.forceSoftKeyboard = true;
    auto opened = Application::open(options);
    ASSERT_TRUE(opened) << opened.error();
    app = std::move(opened.value());
    app->stage().addChild(field);
    // The first listener went with the first stage, so it is registered anew. The log was still
    // empty then, so the one entry expected below comes from the forced keyboard.
    record(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
    app->stage().setFocus(field.get());
    EXPECT_THAT(log, ElementsAre("softKeyboardActivate"));
    EXPECT_EQ(app->input().textInput().softKeyboardRect().bottom(), H);
}

TEST_F(ApplicationTest, WindowFocusIsActivation) {
    std::vector<std::string> heard;
    auto other = std::make_shared<Shape>();  // broadcasts reach listeners off the tree too
    for (auto type : {Event::ACTIVATE, Event::DEACTIVATE}) {
        other->addEventListener(type, eventListener([&](Event& e) { heard.push_back(e.type()); }));
    }
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(app->stage().isActive());
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    app->handleEvent(background);
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate", "deactivate"));

    // The stage is inactive at this point, after the move to the background. A focus gain wrongly
    // taken as its own would therefore turn it active and fail the last check.
    SDL_Event elsewhere = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    elsewhere.window.windowID += 100;  // another window's focus is not ours
    app->handleEvent(elsewhere);
    EXPECT_FALSE(app->stage().isActive());
}

TEST_F(ApplicationTest, AResizedWindowResizesTheStage) {
    record(Event::RESIZE);
    // Changes the real window first, because the event that follows carries no size. The log is
    // checked before the loop runs again, so it holds the effect of that one handled event.
    SDL_SetWindowSize(SDL_GetWindowFromID(app->window().id()), 80, 40);
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_THAT(log, ElementsAre("resize"));
    EXPECT_EQ(app->stage().stageWidth(), 80);
    EXPECT_EQ(app->stage().stageHeight(), 40);
    EXPECT_EQ(app->stage().fullScreenWidth(), 80);
    EXPECT_EQ(app->input().scaleX(), 1);
    // The renderer follows at the next frame.
    RunLoop::instance().runFrames(1);
    EXPECT_EQ(app->renderer().width(), 80);
}

TEST_F(ApplicationTest, QuitRunsTheExitHooksOnceAndEndsTheRun) {
    int exits = 0;
    app->addExitHook(listener([&] { ++exits; }));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    app->run();  // returns once the queue's quit is handled
    EXPECT_EQ(exits, 1);
    // A second quit, now called directly and not through the queue: run has to return again, and
    // the hooks that have already run must not run twice.
    app->quit();
    app->run();
    EXPECT_EQ(exits, 1);
}

TEST_F(ApplicationTest, KeepAwakeHoldsOffTheScreenSaver) {
    // SDL itself holds the screen saver off by default once video starts, so this first check
    // shows that an opened application lets it run until asked otherwise.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    app->setKeepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    app->setKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace rt
