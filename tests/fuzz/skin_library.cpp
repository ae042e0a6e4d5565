// Reads arbitrary bytes as a skin library and, when it loads, makes every
// class it defines, walks each clip through its frames and draws the result
// small.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/display/MovieClip.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/render/BitmapDraw.h"
#include "runtime/render/DisplaySnapshot.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"

namespace {

constexpr size_t MAX_CLASSES_MADE = 64;
constexpr int MAX_FRAMES_VISITED = 8;
constexpr double DRAWN_SIDE = 64;

// The return value only lets a static initialise from it, so the log sink, fonts and drawing are
// set up once, before the first library is read.
bool setUp() {
    rt::setLogSink([](std::string_view, std::string_view) {});
    rt::FontSetup::setConfigFile(rt::Folders::install() / "fonts.conf");
    rt::BitmapDraw::install();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = setUp();
    (void)ready;
    rt::ClassRegistry classes;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto loaded = classes.loadText(text, "/nonexistent/skins", "fuzz.skn");
    if (!loaded) {
        // A refused library must name itself in the error, using the name passed to loadText, and
        // must leave no class behind.
        if (!loaded.error().starts_with("fuzz.skn:")) __builtin_trap();
        if (!classes.classNames().empty()) __builtin_trap();
        return 0;
    }
    if (static_cast<size_t>(loaded.value()) != classes.classNames().size()) __builtin_trap();
    size_t made = 0;
    for (const std::string& name : classes.classNames()) {
        // Names count even when create() gives nothing, so at most 64 are tried.
        if (++made > MAX_CLASSES_MADE) break;
        if (!classes.has(name)) __builtin_trap();
        auto object = classes.create(name);
        if (!object) continue;
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object)) {
            // Frames are numbered from 1. A clip of 20 frames visits 1 to 8, then returns to 1,
            // the frame that gets drawn.
            for (int f = 1; f <= std::min(clip->totalFrames(), MAX_FRAMES_VISITED); ++f) clip->gotoAndStop(f);
            clip->gotoAndStop(1);
        }
        // Drawn at a scale that keeps the picture small, whatever its size.
        rt::Rectangle bounds = object->getBounds(object.get());
        double side = std::max(bounds.width, bounds.height);
        // A zero side would divide by zero. A longest side of 640 gives a scale of 0.1; one of 10
        // would give 6.4 and is held at 1.
        if (std::isfinite(side) && side > 0)
            (void)rt::DisplaySnapshot::capture(*object, std::min(1.0, DRAWN_SIDE / side));
    }
    return 0;
}
