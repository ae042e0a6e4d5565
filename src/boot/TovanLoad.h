#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "boot/GameConfig.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Value.h"

class StartBg;
class VersionManager;

namespace rt {
class ByteArray;
class HttpLoader;
}  // namespace rt

// The loader module's document object: it brings the client up to date
// and starts the game module.
//
// Once on the stage it reads "gameConfig.xml", shows the splash for at least
// SHOW_MS while the whole-app version check runs, then shows the background
// and the progress skin and applies the incremental update: it fetches the
// update document, downloads a new game module if the document names one
// for this platform and then every pack above the stored version in
// document order, unpacks each pack into the storage folder, writes the
// update record "updateInfo.obj" once after the last download, and starts
// the game module (ModuleLoader: the signed one in storage, else the
// install's), which takes its place at the bottom of the stage.
//
// An error of any download, a pack that cannot be inflated or read whole, a
// path in a pack that would leave the storage folder, and a file that
// cannot be written all stop the update with message MSG_FAILED on the
// status line; nothing of the failing pack is written, the record is not
// written and the game does not start (the player is asked to restart).
//
// Everything runs on the loop; one fetch object serves the whole update.
class TovanLoad : public rt::Sprite {
public:
    static constexpr const char* UPDATE_INFO_FILE = "updateInfo.obj";
    static constexpr const char* BG_FILE = "ui/bg.png";
    static constexpr const char* COVER_SKIN = "ui/cover.skn";
    static constexpr const char* PROGRESS_CLASS = "asset.ui.cover.Progress";
    static constexpr const char* MAIN_MODULE = "main";
    // Expected download size of a new game module, for the progress.
    static constexpr double MAIN_SIZE = 630000;
    // How long the background waits at most for the game's first screen.
    static constexpr double KEEP_BG_MS = 10000;
    static constexpr int MSG_CHECKING = 1228;
    static constexpr int MSG_UPDATING = 1229;
    static constexpr int MSG_FAILED = 1230;

    TovanLoad();
    ~TovanLoad() override;

    // What tests and the game read of the loader.
    const GameConfig& config() const { return config_; }
    const rt::Value& updateInfo() const { return updateInfo_; }
    const std::string& statusText() const { return statusText_; }
    const std::string& percentText() const { return percentText_; }
    double progress() const { return progress_; }
    bool failed() const { return failed_; }
    const std::shared_ptr<rt::DisplayObject>& game() const { return game_; }
    const std::shared_ptr<StartBg>& startBg() const { return startBg_; }
    const std::shared_ptr<rt::DisplayObject>& progressSkin() const { return skin_; }

private:
    enum class Fetch { None, Document, Main, MainSignature, Pack };

    void onAddedToStage(rt::Event& event);
    void bgStart();
    void bgBack();
    void bigUpdateBack();
    void next();
    void showBackground();
    void showProgressSkin();
    void updateStart(const std::string& url);
    void readUpdateInfo();
    void onComplete(const std::shared_ptr<rt::ByteArray>& bytes);
    void onDocument(const rt::ByteArray& bytes);
    void updating();
    void onDownloaded(const rt::ByteArray& bytes);
    void onPack(std::span<const uint8_t> inflated);
    void onMainSignature(const rt::ByteArray& bytes);
    void onProgress(double loaded, double total);
    void onIoError(const std::string& message, int status);
    void fetch(Fetch what, const std::string& url);
    void stop(const std::string& reason);
    void updateOver();
    // The game's own screen covers the window ("MAIN_DEL_BG"), or it took
    // too long to: the background goes, and the loader leaves the stage.
    void onGameShown(const rt::Value& payload);
    void leaveStage();
    void releaseProgressSkin();
    // Drops the background and the progress skin.
    void releaseScreen();
    void setStatus(const std::string& text);
    void setProgress(double fraction);

    GameConfig config_;
    rt::Value updateInfo_;
    std::deque<std::string> updateList_;
    std::string mainUrl_;
    std::string mainSource_;
    std::vector<uint8_t> mainModule_;
    double size_ = 0;
    double cSize_ = 0;
    Fetch fetching_ = Fetch::None;
    bool isBgOver_ = false;
    bool isUpdateOver_ = false;
    bool started_ = false;
    bool failed_ = false;

    std::shared_ptr<StartBg> startBg_;
    std::shared_ptr<VersionManager> versionManager_;
    std::shared_ptr<rt::HttpLoader> loader_;
    std::shared_ptr<rt::Bitmap> bg_;
    std::shared_ptr<rt::DisplayObject> skin_;
    std::shared_ptr<rt::DisplayObject> bar_;
    std::shared_ptr<rt::DisplayObject> marker_;
    std::shared_ptr<rt::TextField> statusField_;
    std::shared_ptr<rt::TextField> percentField_;
    double barPlace_ = 0;
    std::string statusText_;
    std::string percentText_;
    double progress_ = 0;
    std::shared_ptr<rt::DisplayObject> game_;
    rt::RunLoop::Id keepBgTimeout_ = 0;
};
