// tovan: the client. It opens the window and puts the stub on the stage; the
// stub starts the loader module, which starts the game module.
//
//     tovan [--storage FOLDER] [--settings FILE] [--offscreen] [--fullscreen]
//           [--snapshots FOLDER [--snapshot-every SECONDS]]
//
// With --snapshots it writes a PNG of the whole window to FOLDER every few
// seconds (snapshot-0001.png, ...) and once more on exit (snapshot-exit.png),
// so a run with no display can still be looked at.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "boot/TovanMain.h"
#include "boot/platform/LocalExtensions.h"
#include "engine/system/QvConfig.h"
#include "engine/system/Settings.h"
#include "runtime/app/Application.h"
#include "runtime/app/HeapPolicy.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/loop/Timer.h"
#include "runtime/zip/Png.h"

namespace {

constexpr const char* USAGE =
    "usage: tovan [--storage FOLDER] [--settings FILE] [--offscreen] [--fullscreen]\n"
    "             [--snapshots FOLDER [--snapshot-every SECONDS]]\n";

struct Snapshots {
    std::filesystem::path folder;
    int everySeconds = 5;
    int written = 0;
};

bool parseSeconds(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 1 && out <= 3600;
}

bool parse(int argc, char** argv, rt::ApplicationOptions& options, Snapshots& snapshots) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--storage" && i + 1 < argc) {
            rt::Folders::setStorage(argv[++i]);
        } else if (arg == "--settings" && i + 1 < argc) {
            Settings::setFile(std::filesystem::absolute(argv[++i]));
        } else if (arg == "--snapshots" && i + 1 < argc) {
            snapshots.folder = std::filesystem::absolute(argv[++i]);
        } else if (arg == "--snapshot-every" && i + 1 < argc) {
            if (!parseSeconds(argv[++i], snapshots.everySeconds)) return false;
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

std::string numbered(int n) {
    std::string digits = std::to_string(n);
    return "snapshot-" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits + ".png";
}

// Every few seconds the next frame is written; on exit the loop no longer
// turns, so the last picture is drawn there and then.
void startSnapshots(rt::Application& application, Snapshots& snapshots, std::shared_ptr<rt::Timer>& timer) {
    if (snapshots.folder.empty()) return;
    if (!rt::fs::makeFolders(snapshots.folder)) {
        std::fprintf(stderr, "tovan: cannot make %s; no snapshots\n", snapshots.folder.string().c_str());
        return;
    }
    timer = std::make_shared<rt::Timer>(snapshots.everySeconds * 1000.0);
    timer->addEventListener(
        rt::Timer::TIMER, rt::Task::lambda([&application, &snapshots] {
            application.requestSnapshotPng(snapshots.folder / numbered(++snapshots.written));
        }));
    timer->start();
    application.addExitHook(rt::Task::lambda([&application, &snapshots] {
        auto image = application.captureFrame();
        if (!image) return;
        const std::vector<uint8_t> png = rt::Png::encode(image.value());
        if (!png.empty()) (void)rt::fs::writeAtomic(snapshots.folder / "snapshot-exit.png", png);
    }));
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
    Snapshots snapshots;
    if (!parse(argc, argv, options, snapshots)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    if (!rt::HeapPolicy::apply()) std::fputs("tovan: the allocator kept its own thresholds\n", stderr);
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Real);
    auto app = rt::Application::open(options);
    if (!app) {
        std::fprintf(stderr, "tovan: %s\n", app.error().c_str());
        return 1;
    }
    rt::Application& application = *app.value();
    QvConfig::quitApplication = rt::Task::lambda([&application] { application.quit(); });
    QvConfig::keepAwake = rt::Task::lambda([&application] { application.setKeepAwake(true); });
    // The desktop's local channel, analytics and helper extensions answer the
    // extensions the loader and the game open.
    LocalExtensions::install();
    std::shared_ptr<rt::Timer> snapshotTimer;
    startSnapshots(application, snapshots, snapshotTimer);
    application.stage().addChild(std::make_shared<TovanMain>());
    application.run();
    // The modules hold copies of the same classes, all bound to one object
    // each; their static destructors would each destroy that one object, so
    // the process ends here, once the application's exit hooks have run.
    std::fflush(nullptr);
    std::_Exit(0);
}
