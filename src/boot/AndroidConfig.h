#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace rt {
class Event;
}
class BaseDataStatistics;
class BasePlatform;
class Main;
class NormalWarn;

// The start-up of the channel build: it fixes the run type, the device and
// power settings, the asset and archive folders, the server address, the
// loader classes and the soft-keyboard handling, starts the channel SDK
// through PlatformManager and constructs Main, all in its constructor. From
// then on it answers the back key with an exit question (unless the channel
// takes the key itself).
//
// It takes the platform id and both adapters, so any channel's document
// class can use it:
//
//     config = std::make_shared<AndroidConfig>(stage, QvConfig::ANDROID_KMBO_ID, platform, startUp,
//     analytics);
class AndroidConfig : public rt::Object {
public:
    // The update record the loader writes into the storage folder.
    static constexpr const char* UPDATE_INFO_FILE = "updateInfo.obj";
    static constexpr int EXIT_MESSAGE = 1251;

    AndroidConfig(std::shared_ptr<rt::Stage> stage, int platformId, std::shared_ptr<BasePlatform> platform,
                  const rt::Value& startUp, std::shared_ptr<BaseDataStatistics> analytics);
    ~AndroidConfig() override;

    // The exit question while it is up, else null.
    static inline std::shared_ptr<NormalWarn> exitWarn;

    std::shared_ptr<Main> main;

private:
    void applySettings();
    static void readUpdateInfo();
    void onKeyDown(rt::Event& event);
    void showExitWarn();
    void onStageDown(rt::Event& event);
    void exitChoice(bool exit);

    // Weak: the stage holds the document class that holds this, and a
    // strong pointer back would keep the stage, and every listener of its
    // frame broadcast, alive after its window closed.
    std::weak_ptr<rt::Stage> stage_;
};
