#include "boot/AndroidConfig.h"

#include <cmath>
#include <string>
#include <vector>

#include "boot/VersionManager.h"
#include "engine/file/QvFile.h"
#include "engine/gpu/Qv3D.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/SoftKeyboardManager.h"
#include "engine/platform/BaseDataStatistics.h"
#include "engine/platform/BasePlatform.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/Settings.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/Main.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/codec/Amf3.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyMap.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

namespace {

// The list server of the web and overseas builds (ids below 1000), and the
// one of every other build; both are deployment settings.
std::string listServerHost(int platformId) {
    const char* key = platformId < 1000 ? "webListServer" : "listServer";
    const rt::Value& host = Settings::get("AndroidConfig", key);
    return host.isString() ? host.toString() : Config::SERVER_IP;
}

// The list server's ports, tried in turn: a deployment setting too (a local
// scripted server listens wherever the system gave it room). Anything but a
// list of whole port numbers leaves the default.
std::vector<int> listServerPorts() {
    const std::vector<int> fallback = {8001};
    const rt::Value& list = Settings::get("AndroidConfig", "listServerPorts");
    if (list.isUndefined()) return fallback;
    std::vector<int> ports;
    for (size_t i = 0; list.isArray() && i < list.size(); ++i) {
        const rt::Value& port = list[i];
        const double n = port.toNumber();
        if (!port.isNumber() || !(n >= 1 && n <= 65535) || n != std::floor(n)) {
            ports.clear();
            break;
        }
        ports.push_back(int(n));
    }
    if (ports.empty()) {
        rt::log("settings", "AndroidConfig.listServerPorts is not a list of ports; the default stays");
        return fallback;
    }
    return ports;
}

// The top 2D container the exit question goes over: the UI root once the
// views are up, before that the container under it.
std::shared_ptr<rt::DisplayObjectContainer> uiRoot() {
    if (UiLayer::instance) return UiLayer::instance;
    return ViewManager::ALL_LAYER;
}

}  // namespace

AndroidConfig::AndroidConfig(std::shared_ptr<rt::Stage> stage, int platformId,
                             std::shared_ptr<BasePlatform> platform, const rt::Value& startUp,
                             std::shared_ptr<BaseDataStatistics> analytics)
    : stage_(stage) {
    QvConfig::PLATFORM_ID = platformId;
    QvConfig::dataStatistics = std::move(analytics);
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, rt::eventListener(this, &AndroidConfig::onKeyDown));
    // The desktop application runs on in the background by itself.
    QvConfig::keepAwake.invoke();
    applySettings();
    QvConfig::TYPE = std::string(QvConfig::ANDROID);
    readUpdateInfo();
    LoadManager::setLoadClass<Load, QvFile>();
    SoftKeyboardManager::start(*stage, ViewManager::ALL_LAYER, &Qv3D::STAGE_VALUE);
    PlatformManager::setPlatform(std::move(platform));
    PlatformManager::init(startUp);
    main = std::make_shared<Main>(std::move(stage));
}

AndroidConfig::~AndroidConfig() {
    auto stage = stage_.lock();
    if (!stage) return;
    stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN,
                               rt::eventListener(this, &AndroidConfig::onKeyDown));
    stage->removeEventListener(rt::MouseEvent::MOUSE_DOWN,
                               rt::eventListener(this, &AndroidConfig::onStageDown));
}

void AndroidConfig::applySettings() {
    Config::DeviceModel = VersionManager::DeviceModel;
    Config::DeviceSDKVersion = VersionManager::DeviceSDKVersion;
    Config::DeviceManufacturer = VersionManager::DeviceManufacturer;
    Config::ASSET_URL = "";
    Config::ASSET_UI_URL = "ui/";
    Config::NO_MUST_URL = rt::Folders::storage().string() + "/";
    Config::NO_MUST_URL_2 = rt::Folders::documents().string() + "/";
    Load::setUpdateUlr(rt::Folders::storage());
    Config::MAX_3D = 300;
    Config::LOAD_TIME = 8000;
    Config::BUILDING_LOAD_TIME = 3000;
    Config::SERVER_PORT_LIST = listServerPorts();
    Config::SERVER_IP = listServerHost(QvConfig::PLATFORM_ID);
}

// The files an update pack replaced are served from the storage folder; a
// missing or undecodable record leaves every file to the archives.
void AndroidConfig::readUpdateInfo() {
    auto bytes = rt::fs::readAll(rt::Folders::storage() / UPDATE_INFO_FILE);
    if (!bytes.ok()) return;
    rt::ByteArray in(std::move(bytes.value()));
    auto record = rt::Amf3::read(in);
    if (!record.ok()) {
        rt::log("boot", "the update record cannot be read; files come from the archives");
        return;
    }
    LoadManager::setUpdateInfo(record.value());
}

void AndroidConfig::onKeyDown(rt::Event& event) {
    auto& key = static_cast<rt::KeyboardEvent&>(event);
    if (key.keyCode != rt::KeyMap::BACK) return;
    if (PlatformManager::platform && PlatformManager::platform->onKeyboardBack()) return;
    showExitWarn();
}

// One question at a time: a back key while it is up brings it to the top.
void AndroidConfig::showExitWarn() {
    if (!exitWarn) {
        exitWarn = std::make_shared<NormalWarn>();
        exitWarn->showFrame(
            LanguageConfig::getMsg(EXIT_MESSAGE), [this](bool ok, std::optional<bool>) { exitChoice(ok); },
            true, true, false);
    }
    uiRoot()->addChild(exitWarn);
    if (auto stage = stage_.lock())
        stage->addEventListener(rt::MouseEvent::MOUSE_DOWN,
                                rt::eventListener(this, &AndroidConfig::onStageDown));
}

void AndroidConfig::onStageDown(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target) return;
    if (target->name() == "trueBtn") {
        exitChoice(true);
    } else if (target->name() == "falseBtn") {
        exitChoice(false);
    }
}

// The press on a button and the dialog's own answer both arrive here; only
// the first counts, so the application quits once.
void AndroidConfig::exitChoice(bool exit) {
    if (!exitWarn) return;
    if (auto stage = stage_.lock())
        stage->removeEventListener(rt::MouseEvent::MOUSE_DOWN,
                                   rt::eventListener(this, &AndroidConfig::onStageDown));
    std::shared_ptr<NormalWarn> warn = std::move(exitWarn);
    exitWarn.reset();
    if (exit) {
        QvConfig::exit();
        return;
    }
    if (auto* parent = warn->parent()) parent->removeChild(warn.get());
}
