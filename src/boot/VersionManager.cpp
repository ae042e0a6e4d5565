/*
 * Fetches the versions document and either hands a newer package to the native updater or lets the
 * start-up continue through the stored callback. checkUpdate() sets the fields and starts the
 * load; onDocument() or onIoError() receives the outcome, and each path that continues goes
 * through goOn(). Separately, the helper's status events reach the static onStatus(), which fills
 * the device statics or quits the client.
 */
#include "boot/VersionManager.h"

#include <utility>

#include "boot/TovanANEHelper.h"
#include "engine/system/Debug.h"
#include "engine/system/QvConfig.h"
#include "runtime/codec/Xml.h"
#include "runtime/io/HttpLoader.h"
#include "runtime/io/Log.h"
#include "runtime/value/Conversions.h"

namespace {

// Returns the part at index, counted from 0 between semicolons, or nothing when there are too few.
// In "A;30;B" index 1 begins at 2 and has length 4 - 2. For index 2 no semicolon follows, and
// substr cuts the huge length to the rest.
std::string field(const std::string& level, size_t index) {
    size_t begin = 0;
    for (size_t i = 0; i < index; ++i) {
        begin = level.find(';', begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    return level.substr(begin, level.find(';', begin) - begin);
}

}  // namespace

VersionManager::VersionManager() = default;

// The load's listeners are bound to this object, so the loader is closed with it.
VersionManager::~VersionManager() {
    if (loader_) loader_->close();
}

void VersionManager::checkUpdate(int version, int platformId, const std::string& url,
                                 std::function<void()> callBack) {
    const auto& helper = TovanANEHelper::getInstance();
    // A function listener: registering it again at a second check adds nothing.
    helper->addEventListener(TovanANEHelper::ANE_SYSC_EVENT, rt::listener(&VersionManager::onStatus));
    helper->apkupdateSDK->getDeviceID();
    helper->xingeSDK->registerPush();
    // Set before load(), since the handlers depend on these fields.
    platformId_ = platformId;
    version_ = version;
    callBack_ = std::move(callBack);
    loader_ = std::make_shared<rt::HttpLoader>();
    loader_->onComplete(rt::HttpLoader::CompleteListener::member(this, &VersionManager::onDocument));
    loader_->onIoError(rt::HttpLoader::ErrorListener::member(this, &VersionManager::onIoError));
    loader_->load(url);
}

void VersionManager::onIoError(const std::string& message, int) {
    rt::log("version", "no versions document: " + message);
    goOn();
}

void VersionManager::onDocument(const std::shared_ptr<rt::ByteArray>& bytes) {
    auto doc = rt::Xml::parse(bytes ? bytes->view() : std::span<const uint8_t>());
    if (!doc) {
        rt::log("version", "unreadable versions document: " + doc.error());
        goOn();
        return;
    }
    rt::XmlNode root = doc.value().root();
    int newest = rt::numberToInt32(rt::stringToNumber(root.child("version").text()));
    std::string apkPath = root.child("apkPath" + std::to_string(platformId_)).text();
    std::string title = root.child("gamename").text();
    // With version_ 5, a document saying 5 goes on, while 6 asks for the update if this platform
    // has a package path.
    if (apkPath.empty() || newest <= version_) {
        goOn();
        return;
    }
    bool handedOver = TovanANEHelper::getInstance()->apkupdateSDK->update(
        apkPath, PACKAGE_FILE, title, PACKAGE_MESSAGE, std::to_string(version_), std::to_string(newest));
    // Whether or not the hand-over worked, the start-up waits: a client
    // older than its package must not go on into the game.
    if (!handedOver) Debug::trace("package update hand-over failed", apkPath);
    if (!handedOver) rt::log("version", "package update hand-over failed");
}

void VersionManager::goOn() {
    // Emptied before the call, so a second goOn() finds nothing to run, and a callback that starts
    // a new check does not lose the one it stores.
    auto callBack = std::exchange(callBack_, {});
    if (callBack) callBack();
}

void VersionManager::onStatus(const rt::Value& event) {
    std::string code = event["code"].toString();
    if (code == "UPDATE_ANE_CANCEL" || code == "UPDATE_ANE_SURE") {
        QvConfig::exit();
    } else if (code == "ANE_GET_DEVICEID") {
        DeviceID = event["level"].toString();
        QvConfig::GUID = DeviceID;
    } else if (code == "ANE_GET_DEVICEINFO") {
        std::string level = event["level"].toString();
        DeviceModel = field(level, 0);
        DeviceSDKVersion = field(level, 1);
        DeviceManufacturer = field(level, 2);
    }
}

// QvConfig::GUID, which onStatus() sets along with DeviceID, keeps its value.
void VersionManager::reset() {
    DeviceID.clear();
    DeviceModel.clear();
    DeviceSDKVersion.clear();
    DeviceManufacturer.clear();
}
