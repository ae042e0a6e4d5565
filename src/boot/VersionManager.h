#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt {
class ByteArray;
class HttpLoader;
}  // namespace rt

// The whole-app version check of the start-up: is there a newer package
// for this platform? If so the native updater of the helper takes over and
// the client quits once the user has answered its dialog; otherwise the
// start-up goes on. The check also asks the helper for the device identity
// and registers the device for push.
//
//     versionManager.checkUpdate(config.versin, config.platformId, config.bigUpdateUrl, [this] { goOn(); });
//
// The versions document: <root><version>5</version><apkPath2007>URL</apkPath2007>
// <gamename>title</gamename></root>; a missing or unreadable document, or
// one with no package for the platform or no newer version, lets the
// start-up go on.
//
// The device statics stay empty until the helper answers; they live in the
// loader's copy of the class, which the game shares, so the game reads what
// the loader was told. The helper's status listener stays for the whole run.
class VersionManager : public rt::Object {
public:
    static constexpr const char* PACKAGE_FILE = "Tovan.apk";
    static constexpr const char* PACKAGE_MESSAGE = "已经下载";

    static inline std::string DeviceID;
    static inline std::string DeviceModel;
    static inline std::string DeviceSDKVersion;
    static inline std::string DeviceManufacturer;

    VersionManager();
    ~VersionManager() override;

    // The callback runs at most once, and never when the native updater
    // took over.
    void checkUpdate(int version, int platformId, const std::string& url, std::function<void()> callBack);

    // Answers of the native helper, by status code; other codes are ignored.
    static void onStatus(const rt::Value& event);
    // Empties the device statics; for tests.
    static void reset();

private:
    void onDocument(const std::shared_ptr<rt::ByteArray>& bytes);
    void onIoError(const std::string& message, int status);
    void goOn();

    int platformId_ = 0;
    int version_ = 0;
    std::function<void()> callBack_;
    std::shared_ptr<rt::HttpLoader> loader_;
};
