#include "game/Main.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/load/DeLzma.h"
#include "engine/load/LoadAsset.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/LoadAssetScreen.h"
#include "game/data/login/LoginData.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/registry/GameTables.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/LanguageManager.h"
#include "game/server/ServerManager.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "runtime/app/Application.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"

namespace {

constexpr double UI_WIDTH = UiConfig::UI_WIDTH;
constexpr double UI_HEIGHT = UiConfig::UI_HEIGHT;

int evenUp(int n) {
    return n % 2 ? n + 1 : n;
}

// Phones and tablets size the screen from the whole display; a desktop from
// the window the stage fills.
bool onPhone() {
    return rt::Application::cpuArchitecture() != "x86";
}

// Where the parts of an archive wait: the install's own folder, else the
// folder the part download fills.
std::filesystem::path partsFolder(std::string_view installFolder, std::string_view downloadFolder) {
    std::filesystem::path installed = rt::Folders::install() / installFolder;
    if (rt::fs::exists(installed)) return installed;
    return rt::Folders::storage() / downloadFolder;
}

std::filesystem::path noMustParts() {
    return partsFolder("noMustLzma/", LoadAsset::TO_NO_MUST_URL);
}

}  // namespace

Main::Main(std::shared_ptr<rt::Stage> stage) {
    stage_ = std::move(stage);
    stage_->setAlign("TL");
    stage_->setScaleMode("noScale");
    StageManager::stage = stage_;
    StageManager::frameRate = static_cast<int>(stage_->frameRate());
    maxLzma = 96;
    maxNoMust = QvConfig::fonts == QvConfig::TRADITIONAL ? 58 : 57;
    init();
}

Main::Screen Main::screenFor(int w, int h) {
    double ratio = std::min(w / UI_WIDTH, h / UI_HEIGHT);
    // A screen under a quarter of the design size still gets the smallest
    // step, so the logical size stays finite.
    double scale = std::max(0.25, std::floor(ratio * 4) / 4);
    int width = evenUp(static_cast<int>(UI_WIDTH + (w - UI_WIDTH * scale) / scale));
    int height = evenUp(static_cast<int>(UI_HEIGHT + (h - UI_HEIGHT * scale) / scale));
    return {scale, width, height};
}

void Main::reset() {
    stage_.reset();
    deLzma_.reset();
    loadAsset.reset();
    maxLzma = 96;
    maxNoMust = 57;
    maxAll = 0;
    uning.clear();
    needUn = false;
}

// The engine services, in the order each needs the one before. The memory
// collector has nothing pending to finish here: memory goes back as soon as
// nothing holds it.
void Main::init() {
    // Before any skin is read: the login skins name these as their bases.
    UiClasses::registerAll();
    SoundManager::init(Config::ASSET_URL);
    Touch::init(stage_);
    DataManager::loadLocalData(Config::ASSET_UI_URL);
    LoginData::featureModels = FeatureModels::models();
    LoginData::initTables = &GameTables::init;
    ServerManager::init();
    EventManager::addEventListener(LanguageManager::LANGUAGE_COMPLETE, rt::listener(&Main::languageComplete));
    LanguageManager::init(Config::ASSET_UI_URL);
}

// Sets the logical stage size and the UI scale, and gives the size of the
// back buffer.
void Main::scaleScreen(int& backWidth, int& backHeight) {
    int w = 0;
    int h = 0;
    if (onPhone()) {
        w = static_cast<int>(stage_->fullScreenWidth());
        h = static_cast<int>(stage_->fullScreenHeight());
        backWidth = evenUp(w);
        backHeight = evenUp(h);
    } else {
        w = static_cast<int>(stage_->stageWidth());
        h = static_cast<int>(stage_->stageHeight());
        backWidth = w;
        backHeight = h;
    }
    Screen screen = screenFor(w, h);
    StageManager::width = screen.width;
    StageManager::height = screen.height;
    ViewManager::ALL_LAYER->setScaleX(screen.scale);
    ViewManager::ALL_LAYER->setScaleY(screen.scale);
}

void Main::languageComplete(const rt::Value&) {
    EventManager::removeEventListener(LanguageManager::LANGUAGE_COMPLETE,
                                      rt::listener(&Main::languageComplete));
    int backWidth = 0;
    int backHeight = 0;
    scaleScreen(backWidth, backHeight);
    double scale = ViewManager::ALL_LAYER->scaleX();
    EventManager::addEventListener(DisplayObject3D::CREATE_3D, rt::listener(&Main::onContextCreated));
    DisplayObject3D::create3d(stage_->context3D(), static_cast<int>(backWidth / scale),
                              static_cast<int>(backHeight / scale), backWidth, backHeight, Config::MAX_3D);
}

// A context error goes on the same way: the draw pass copes without one.
void Main::onContextCreated(const rt::Value&) {
    EventManager::removeEventListener(DisplayObject3D::CREATE_3D, rt::listener(&Main::onContextCreated));
    stage_->addEventListener(rt::Event::RESIZE, rt::eventListener(&Main::stageResize));
    setupQvf();
    UiConfig::init();
    stage_->addEventListener(rt::Event::ENTER_FRAME, rt::eventListener(&Main::enterFrame));
    stage_->addChildAt(ViewManager::ALL_LAYER, 0);
    BigProgress::init(ViewManager::ALL_LAYER);
    start();
}

// Opens an archive in the first of its two folders that takes it. A join
// that found no part leaves an empty archive behind: it holds nothing, so it
// goes quietly instead of being opened and refused as a broken one.
bool Main::registerArchive(std::string_view name) {
    for (const std::string& folder : {Config::NO_MUST_URL, Config::NO_MUST_URL_2}) {
        std::filesystem::path archive = std::filesystem::path(folder) / name;
        if (rt::fs::size(archive) == 0u) {
            rt::fs::remove(archive);
            continue;
        }
        if (LoadManager::addPriorityLoad(archive)) return true;
    }
    return false;
}

// Archives of another version than this install's are not opened: they are
// joined again first.
void Main::setupQvf() {
    if (QvConfig::TYPE == QvConfig::ANDROID) {
        if (joinedVersionIsCurrent()) {
            registerArchives();
        } else {
            needUn = true;
        }
    } else if (QvConfig::TYPE == QvConfig::IOS) {
        LoadManager::addPriorityLoad(std::filesystem::path(Config::NO_MUST_URL) / NO_MUST_QVF);
    }
}

void Main::registerArchives() {
    needUn = !registerArchive(MUST_QVF);
    if (!registerArchive(NO_MUST_QVF)) needUn = true;
}

bool Main::joinedVersionIsCurrent() {
    rt::Value joined = DataManager::readSharedObj(UN_ASSET, true);
    return joined.isString() && joined.stringView() == Config::ASSET_VERSION;
}

void Main::start() {
    if (BigProgress::initOver) {
        afterLoadingScreen();
        return;
    }
    EventManager::addEventListener(BigProgress::INIT_OVER_EVENT, rt::listener(&Main::onBigProgressReady));
}

void Main::onBigProgressReady(const rt::Value&) {
    EventManager::removeEventListener(BigProgress::INIT_OVER_EVENT, rt::listener(&Main::onBigProgressReady));
    afterLoadingScreen();
}

void Main::afterLoadingScreen() {
    if (QvConfig::TYPE != QvConfig::ANDROID) {
        updateStart();
        return;
    }
    if (QvConfig::PLATFORM_ID == QvConfig::ANDROID_LORAM_ID && needUn) {
        EventManager::addEventListener(LoadAsset::UPDATE_OVER_EVENT, rt::listener(&Main::onAssetDownloaded));
        loadAsset = std::make_shared<LoadAsset>(std::make_shared<LoadAssetScreen>());
        loadAsset->start();
        return;
    }
    unZip();
}

void Main::onAssetDownloaded(const rt::Value&) {
    EventManager::removeEventListener(LoadAsset::UPDATE_OVER_EVENT, rt::listener(&Main::onAssetDownloaded));
    unZip();
}

// The join starts on the scheduler's first tick a second from now, so the
// login screens and the loading screen are up before the first part is read.
void Main::unZip() {
    if (!joinedVersionIsCurrent() || needUn) {
        TimeManager::add(rt::listener(&Main::startUnZip), TimeUtils::getTime() + 1000);
    } else {
        updateStart();
    }
}

void Main::startUnZip() {
    EventManager::dispatchEvent(LOGIN_SHOW, true);
    maxAll = rt::fs::exists(noMustParts()) ? maxLzma + maxNoMust : maxLzma;
    BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml",
                      Config::ASSET_UI_URL + "loading/smollLogo.xml");
    uning = "must";
    joinNext(MUST_QVF);
    EventManager::dispatchEvent(DEL_BG, true);
}

// Starts the join of one archive from its parts; a join that cannot start
// (no room in either folder) ends at once, as a join that found no part.
void Main::joinNext(std::string_view archive) {
    bool must = archive == MUST_QVF;
    std::filesystem::path parts = must ? partsFolder("lzma/", LoadAsset::TO_ASSET_URL) : noMustParts();
    deLzma_ = std::make_shared<DeLzma>();
    bool started =
        deLzma_->start(std::string(archive), Config::NO_MUST_URL, Config::NO_MUST_URL_2, parts, "asset",
                       ".7z", must ? MUST_BYTES : NO_MUST_BYTES, [](int n) { unZipCallBack(n); });
    if (!started) unZipCallBack(DeLzma::FAILED);
}

// n after part n; 0 when the archive is complete; FAILED when its join
// broke off. Either end moves on. The joined version is recorded only when
// the archives then open (the optional one only where its parts were), so a
// broken join is tried again at the next start instead of being trusted.
void Main::unZipCallBack(int n) {
    bool ended = n <= 0;
    double done = (uning == "must" && n > 0) ? n : std::max(n, 0) + maxLzma;
    BigProgress::setProgress(maxAll > 0 ? done / maxAll : 0, LanguageConfig::getMsg(UNZIP_MESSAGE));
    if (!ended) return;
    if (uning == "must") {
        uning = "noMust";
        joinNext(NO_MUST_QVF);
        return;
    }
    deLzma_.reset();
    bool mustOpens = registerArchive(MUST_QVF);
    bool noMustOpens = registerArchive(NO_MUST_QVF) || !rt::fs::exists(noMustParts());
    needUn = !(mustOpens && noMustOpens);
    if (!needUn) DataManager::writeSharedObj(UN_ASSET, rt::Value(Config::ASSET_VERSION), true);
    if (BigProgress::isShow()) BigProgress::hide();
    updateStart();
    EventManager::dispatchEvent(UN_ZIP_OVER, true);
}

void Main::updateStart() {
    if (loadAsset) {
        loadAsset->clear();
        loadAsset.reset();
    }
    ViewManager::init();
}

// One hub dispatch, then one present; nothing else, so a frame allocates
// nothing of its own. The hub's frame event keeps the stage event's name and
// constant: its listeners in the engine (touch, lists, textures) sit below
// Main and cannot name a constant of it.
void Main::enterFrame(rt::Event&) {
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    GameLayer::getInstance()->presentAll();
}

// Only a desktop window resizes; a phone keeps its screen.
void Main::stageResize(rt::Event&) {
    if (onPhone()) return;
    int backWidth = 0;
    int backHeight = 0;
    scaleScreen(backWidth, backHeight);
    double scale = ViewManager::ALL_LAYER->scaleX();
    DisplayObject3D::rendererInit(static_cast<int>(backWidth / scale), static_cast<int>(backHeight / scale),
                                  backWidth, backHeight, Config::MAX_3D);
    GameLayer::getInstance()->align();
    if (UiLayer::instance) UiLayer::instance->align();
}
