#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../GlPixels.h"
#include "runtime/app/Application.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/FontSetup.h"
#include "support/XvfbDisplay.h"

// Last: the X11 headers' macros (None, Status, Bool) would rename what the
// headers above declare.
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

// The client's window on a real X server, resized from outside as a player
// (or a window manager) does, on the real run loop: what the server shows
// after each resize is read back from the server itself, so a frame that the
// driver placed by the old size, or that never reached the window, shows.
// The offscreen driver keeps one surface of its own and meets none of this.
namespace rt {
namespace {

using test::Rgba;

constexpr Rgba SCENE{0, 102, 51, 255};
constexpr Rgba CORNER{204, 0, 0, 255};
constexpr int MARK_SIZE = 40;
// A resize reaches the window in a few frames; a loaded machine may take
// far longer, a lost one never.
constexpr double SETTLE_MS = 15000;

// Runs a command to its end; true when it succeeded.
bool run(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct WindowOnX11Test : ::testing::Test {
    static inline std::unique_ptr<tovan::test::XvfbDisplay> server;

    std::unique_ptr<Application> app;
    std::shared_ptr<Shape> mark = std::make_shared<Shape>();
    std::shared_ptr<Shape> corner = std::make_shared<Shape>();

    static void SetUpTestSuite() {
        FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
        server = std::make_unique<tovan::test::XvfbDisplay>();
        if (!server->started()) return;
        setenv("DISPLAY", server->name().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The X11 video driver's libraries (D-Bus, the GL driver it loads and
        // unloads) keep allocations the leak checker cannot name; what the
        // window itself holds is checked by the offscreen tests.
        __lsan_disable();
#endif
        ASSERT_TRUE(server->started()) << server->error();
        RunLoop::instance().reset(RunLoop::Driver::Real);
        ApplicationOptions options;
        options.window.width = 960;
        options.window.height = 640;
        options.window.vsync = false;
        auto opened = Application::open(options);
        ASSERT_TRUE(opened) << opened.error();
        app = std::move(opened.value());
        ASSERT_FALSE(app->window().offscreen());
        // At the corner of the screen, every size tried is on it whole: the
        // server gives out only what it shows.
        SDL_SetWindowPosition(SDL_GetWindowFromID(app->window().id()), 0, 0);
        drawSceneEachFrame();
        // The layer's art is laid out by the stage's size, as the screens are.
        corner->graphics().beginFill(0xCC0000);
        corner->graphics().drawRect(0, 0, MARK_SIZE, MARK_SIZE);
        app->stage().addChild(corner);
        app->stage().addChild(mark);
        layOut();
        app->stage().addEventListener(Event::RESIZE, eventListener([this](Event&) { layOut(); }));
    }
    void TearDown() override {
        app.reset();
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    // What the engine does each frame, its back buffer the window's size.
    void drawSceneEachFrame() {
        gpu::Context3D& gpu = app->context3D();
        gpu.requestContext();
        ASSERT_TRUE(RunLoop::instance().runUntil([&] { return gpu.ready(); }));
        app->stage().addEventListener(Event::ENTER_FRAME, eventListener([this, &gpu](Event&) {
                                          const int w = app->window().pixelWidth();
                                          const int h = app->window().pixelHeight();
                                          if (gpu.backBufferWidth() != w || gpu.backBufferHeight() != h)
                                              (void)gpu.configureBackBuffer(w, h);
                                          gpu.clear(SCENE.r / 255.f, SCENE.g / 255.f, SCENE.b / 255.f);
                                          gpu.present();
                                      }));
    }
    void layOut() {
        corner->setX(app->stage().stageWidth() - MARK_SIZE);
        corner->setY(app->stage().stageHeight() - MARK_SIZE);
    }
    // The top-left mark in a colour of its own for each step, so a frame of
    // an earlier step left on the screen shows.
    void paintMark(uint32_t colour) {
        mark->graphics().clear();
        mark->graphics().beginFill(colour);
        mark->graphics().drawRect(0, 0, MARK_SIZE, MARK_SIZE);
    }

    SDL_SysWMinfo windowSystem() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWindowWMInfo(SDL_GetWindowFromID(app->window().id()), &info);
        return info;
    }
    // The window resized from outside, then the loop turned on the real
    // clock until the stage has the new size and two frames were shown at it.
    bool resizeTo(int width, int height) {
        const SDL_SysWMinfo info = windowSystem();
        if (!run({"xdotool", "windowsize", std::to_string(info.info.x11.window), std::to_string(width),
                  std::to_string(height)}))
            return false;
        RunLoop& loop = RunLoop::instance();
        bool settled = false;
        uint64_t sizedAt = 0;
        // After the application's own frame handler: the frame is shown.
        const RunLoop::Id check = loop.addFrameHandler(listener([&] {
            if (app->stage().stageWidth() != width || app->stage().stageHeight() != height) return;
            if (!sizedAt) sizedAt = app->window().framesShown();
            if (app->window().framesShown() < sizedAt + 2) return;
            settled = true;
            loop.quit();
        }));
        const RunLoop::Id timeOut = loop.schedule(SETTLE_MS, listener([&] { loop.quit(); }));
        loop.run();
        loop.removeFrameHandler(check);
        loop.cancel(timeOut);
        return settled;
    }
    // A pixel as the X server holds it for the window.
    Rgba shown(int x, int y) {
        const SDL_SysWMinfo info = windowSystem();
        XImage* image =
            XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return {-1, -1, -1, -1};
        const unsigned long p = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF), 255};
    }
};

TEST_F(WindowOnX11Test, EachSizeIsShownWholeWithItsLayout) {
    struct Step {
        int width, height;
        uint32_t mark;
    };
    // Larger than the first size (where the driver's shared image was once
    // too small), smaller (where the old frame stayed at the top), and back.
    const Step steps[] = {{1280, 720, 0x0000CC}, {800, 600, 0xCCCC00},  {1280, 720, 0x00CCCC},
                          {640, 480, 0xCC00CC},  {1600, 900, 0xFFFFFF}, {960, 640, 0x3366FF}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        paintMark(s.mark);
        ASSERT_TRUE(resizeTo(s.width, s.height));
        EXPECT_EQ(app->window().pixelWidth(), s.width);
        EXPECT_EQ(app->window().pixelHeight(), s.height);
        const Rgba markColour{int(s.mark >> 16), int(s.mark >> 8 & 0xFF), int(s.mark & 0xFF), 255};
        EXPECT_TRUE(shown(2, 2).near(markColour)) << shown(2, 2);
        EXPECT_TRUE(shown(MARK_SIZE - 2, MARK_SIZE - 2).near(markColour))
            << shown(MARK_SIZE - 2, MARK_SIZE - 2);
        EXPECT_TRUE(shown(s.width - 2, s.height - 2).near(CORNER)) << shown(s.width - 2, s.height - 2);
        EXPECT_TRUE(shown(s.width - MARK_SIZE + 2, s.height - MARK_SIZE + 2).near(CORNER));
        // Below the mark and beside the corner, the scene at the new size.
        for (const auto& [x, y] : {std::pair{2, MARK_SIZE + 2}, std::pair{s.width / 2, s.height / 2},
                                   std::pair{2, s.height - 2}, std::pair{s.width - 2, 2}})
            EXPECT_TRUE(shown(x, y).near(SCENE)) << x << "," << y << ": " << shown(x, y);
    }
}

}  // namespace
}  // namespace rt
