#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/LoadAssetScreen.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt {
class Event;
}
class DeLzma;
class LoadAsset;

// The game's start-up and its frame loop. The platform's start-up makes it
// once, with the stage; every step then waits for the one before through the
// hub, a callback or the scheduler, and nothing blocks:
//
//   services -> tip texts ("language_complete") -> screen scale and GPU
//   context ("create_3d") -> archives, UI configuration, frame loop, loading
//   screen -> on Android the join of the packaged parts -> ViewManager::init
//
// From the GPU context on, each display frame is one hub "enterFrame"
// followed by one present of the game root, so everything that moves during
// the frame has moved before the scene is drawn.
//
// Its state is static, one set per process; the object itself holds nothing.
class Main : public rt::Object {
public:
    static constexpr EventName UN_ZIP_OVER = "Main_UN_ZIP_OVER";
    static constexpr EventName DEL_BG = LoadAssetScreen::DEL_BG;
    static constexpr EventName LOGIN_SHOW = "main_login_login_show";
    // The asset version of the last completed join, kept without the role
    // suffix of the local store.
    static constexpr std::string_view UN_ASSET = "unAsset";
    static constexpr std::string_view MUST_QVF = "asset.qvf";
    static constexpr std::string_view NO_MUST_QVF = "noMust.qvf";
    // Free space a join needs where it writes.
    static constexpr uint64_t MUST_BYTES = 219'744'716;
    static constexpr uint64_t NO_MUST_BYTES = 172'896'832;
    static constexpr int UNZIP_MESSAGE = 1213;

    static inline int maxLzma = 96;
    static inline int maxNoMust = 57;
    static inline int maxAll = 0;
    // The archive being joined: "must", then "noMust".
    static inline std::string uning;
    // The archives must be joined again from the parts.
    static inline bool needUn = false;
    // The running download of the parts, in the build that downloads them.
    static inline std::shared_ptr<LoadAsset> loadAsset;

    explicit Main(std::shared_ptr<rt::Stage> stage);

    // The uniform UI scale and the logical stage size for a screen of w x h:
    // the scale is the smaller of w / 960 and h / 640 in steps of 0.25, and
    // the logical size is the screen divided by it, each made even.
    struct Screen {
        double scale;
        int width;
        int height;
    };
    static Screen screenFor(int w, int h);

    // Forgets every step taken, as a new process would; for tests.
    static void reset();

private:
    static void init();
    static void languageComplete(const rt::Value& payload);
    static void scaleScreen(int& backWidth, int& backHeight);
    static void onContextCreated(const rt::Value& payload);
    static void setupQvf();
    static void registerArchives();
    static bool registerArchive(std::string_view name);
    static bool joinedVersionIsCurrent();
    static void start();
    static void onBigProgressReady(const rt::Value& payload);
    static void afterLoadingScreen();
    static void onAssetDownloaded(const rt::Value& payload);
    static void unZip();
    static void startUnZip();
    static void unZipCallBack(int n);
    static void joinNext(std::string_view archive);
    static void updateStart();
    static void enterFrame(rt::Event& event);
    static void stageResize(rt::Event& event);

    static inline std::shared_ptr<rt::Stage> stage_;
    static inline std::shared_ptr<DeLzma> deLzma_;
};
