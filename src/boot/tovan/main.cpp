// tovan: the client. It opens the window and puts the stub on the stage; the
// stub starts the loader module, which starts the game module.
//
//     tovan [--storage FOLDER] [--offscreen] [--fullscreen]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "boot/TovanMain.h"
#include "boot/platform/LocalExtensions.h"
#include "engine/system/QvConfig.h"
#include "runtime/app/Application.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"

namespace {

constexpr const char* USAGE = "usage: tovan [--storage FOLDER] [--offscreen] [--fullscreen]\n";

bool parse(int argc, char** argv, rt::ApplicationOptions& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--storage" && i + 1 < argc) {
            rt::Folders::setStorage(argv[++i]);
        } else if (arg == "--offscreen") {
            options.window.offscreen = true;
        } else if (arg == "--fullscreen") {
            options.window.fullscreen = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The modules define the classes they share once each, by design (the first
// definition wins), which AddressSanitizer would report as ODR violations.
extern "C" const char* __asan_default_options() {
    return "detect_odr_violation=0";
}
#endif

int main(int argc, char** argv) {
    rt::ApplicationOptions options;
    if (!parse(argc, argv, options)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Real);
    auto app = rt::Application::open(options);
    if (!app) {
        std::fprintf(stderr, "tovan: %s\n", app.error().c_str());
        return 1;
    }
    rt::Application& application = *app.value();
    QvConfig::quitApplication = rt::Task::lambda([&application] { application.quit(); });
    QvConfig::keepAwake = rt::Task::lambda([&application] { application.setKeepAwake(true); });
    // The desktop's channel, analytics and helper stand-ins answer the
    // extensions the loader and the game open.
    LocalExtensions::install();
    application.stage().addChild(std::make_shared<TovanMain>());
    application.run();
    // The modules hold copies of the same classes, all bound to one object
    // each; their static destructors would each destroy that one object, so
    // the process ends here, once the application's exit hooks have run.
    std::fflush(nullptr);
    std::_Exit(0);
}
