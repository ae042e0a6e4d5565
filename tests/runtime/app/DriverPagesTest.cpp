// The GL driver's start-up pages go back once the first context is current,
// and the driver still compiles and draws from what faults back.
#include "runtime/app/DriverPages.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GlPixels.h"
#include "runtime/app/Window.h"
#include "runtime/loop/RunLoop.h"
#include "support/GlDriverLeaks.h"

namespace rt {
namespace {

constexpr const char* CODE_GENERATOR = "libLLVM";

// Resident kB of the code (r-xp mappings) of the objects whose path holds `file`.
long residentCodeKb(const std::string& file) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool counting = false;
    long kb = 0;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            counting = second == "r-xp" && line.find(file) != std::string::npos;
        } else if (counting && first == "Rss:") {
            kb += std::stol(second);
        }
    }
    return kb;
}

bool codeGeneratorLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(CODE_GENERATOR) != std::string::npos) return true;
    return false;
}

TEST(DriverPagesTest, TellsTheDriversLibrariesFromTheOthers) {
    struct Case {
        const char* path;
        bool driver, codeGenerator;
    };
    const Case cases[] = {
        {"/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1", true, true},
        {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", true, false},
        {"/usr/lib/x86_64-linux-gnu/libglapi.so.0", true, false},
        {"/usr/lib/x86_64-linux-gnu/libGLX_mesa.so.0", true, false},
        {"/usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0", true, false},
        {"/usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0", false, false},
        {"/opt/libLLVM-tools/lib/libfoo.so", false, false},
        {"libLLVM-15.so.1", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DriverPages::isDriver(c.path), c.driver) << c.path;
        EXPECT_EQ(DriverPages::isCodeGenerator(c.path), c.codeGenerator) << c.path;
    }
}

TEST(DriverPagesTest, TheFirstContextLeavesTheCodeGeneratorsStartUpOutAndTheDriverStillDraws) {
    if (codeGeneratorLoaded()) GTEST_SKIP() << "the GL driver started earlier in this program";
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    WindowOptions options;
    options.width = 48;
    options.height = 32;
    options.offscreen = true;
    auto opened = Window::open(options);
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<Window> window = std::move(opened.value());
    tovan::test::pinDriverLibraries();
    if (!codeGeneratorLoaded()) GTEST_SKIP() << "this GL driver compiles without " << CODE_GENERATOR;

    // Loading alone makes some 40 MB of its code resident.
    EXPECT_LT(residentCodeKb(CODE_GENERATOR), 16 * 1024) << residentCodeKb(CODE_GENERATOR) << " kB";
    // Once only: a context made again after a loss gives back nothing.
    EXPECT_EQ(DriverPages::releaseAfterFirstContext(), 0u);

    // The layer's texture is drawn with a shader compiled now.
    test::Surface surface{48, 32};
    surface.fill(8, 8, 8, 8, {0, 0, 255, 255});
    window->overlay().setSurface({surface.bytes.data(), 48, 32, 48 * 4});
    Image shown;
    ASSERT_TRUE(window->drawFrame(&shown));
    EXPECT_TRUE(test::pixelOf(shown, 12, 12).near({0, 0, 255, 255})) << test::pixelOf(shown, 12, 12);
}

}  // namespace
}  // namespace rt
