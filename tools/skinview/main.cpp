// skinview: renders one class of a skin library, so anyone can look at a skin.
//
//     skinview LIBRARY CLASS [--frame N] [--scale S] -o FILE.png
//     skinview LIBRARY --list      (the library's own class names, one a line)
//
// The install folder's ui/common.skn is loaded first, as the game does, so
// screens' libraries find the shared skins. Code base classes are not there:
// symbols naming one are drawn as plain sprites and clips.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/MovieClip.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/render/BitmapDraw.h"
#include "runtime/render/DisplaySnapshot.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/skin/SkinAttributes.h"
#include "runtime/text/FontSetup.h"
#include "runtime/zip/Png.h"

namespace {

constexpr const char* USAGE =
    "usage: skinview LIBRARY CLASS [--frame N] [--scale S] -o FILE.png\n"
    "       skinview LIBRARY --list\n";

struct Options {
    std::filesystem::path library;
    std::string className;
    int frame = 1;
    double scale = 1;
    std::filesystem::path output;
    bool list = false;
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    int plain = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--frame" && hasValue) {
            auto n = rt::SkinAttributes::parseNumber(argv[++i]);
            if (!n || *n < 1 || *n > 100000 || *n != static_cast<int>(*n)) return std::nullopt;
            o.frame = static_cast<int>(*n);
        } else if (arg == "--scale" && hasValue) {
            auto s = rt::SkinAttributes::parseNumber(argv[++i]);
            if (!s || *s <= 0 || *s > 16) return std::nullopt;
            o.scale = *s;
        } else if (arg == "--list") {
            o.list = true;
        } else if (arg == "-o" && hasValue) {
            o.output = argv[++i];
        } else if (!arg.starts_with("-") && plain == 0) {
            o.library = argv[i];
            ++plain;
        } else if (!arg.starts_with("-") && plain == 1) {
            o.className = argv[i];
            ++plain;
        } else {
            return std::nullopt;
        }
    }
    if (o.list) return plain == 1 ? std::optional<Options>(o) : std::nullopt;
    if (plain != 2 || o.output.empty()) return std::nullopt;
    return o;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "skinview: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    rt::FontSetup::setConfigFile(rt::Folders::install() / "fonts.conf");
    rt::BitmapDraw::install();  // drawn pictures of bitmap classes

    rt::ClassRegistry& classes = rt::ClassRegistry::instance();
    if (options->list) {
        // The library alone, so the shared skins' names are not mixed in.
        if (auto loaded = classes.load(options->library); !loaded) return fail(loaded.error());
        for (const std::string& name : classes.classNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    std::filesystem::path common = rt::Folders::install() / "ui" / "common.skn";
    std::error_code ec;
    if (rt::fs::exists(common) && !std::filesystem::equivalent(common, options->library, ec)) {
        if (auto loaded = classes.load(common); !loaded) return fail(loaded.error());
    }
    if (auto loaded = classes.load(options->library); !loaded) return fail(loaded.error());

    auto object = classes.create(options->className);
    if (!object) return fail(options->className + " is not a display class of " + options->library.string());
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object)) {
        if (options->frame > clip->totalFrames())
            return fail(options->className + " has " + std::to_string(clip->totalFrames()) + " frames");
        clip->gotoAndStop(options->frame);
    } else if (options->frame != 1) {
        return fail(options->className + " is no clip; it has one frame");
    }

    rt::Image image = rt::DisplaySnapshot::capture(*object, options->scale);
    if (image.width == 0) return fail(options->className + " draws nothing");
    std::vector<uint8_t> png = rt::Png::encode(image);
    if (auto written = rt::fs::writeAtomic(options->output, png); !written)
        return fail(options->output.string() + ": " + written.error());
    std::printf("%s: %d x %d\n", options->output.string().c_str(), image.width, image.height);
    return 0;
}
