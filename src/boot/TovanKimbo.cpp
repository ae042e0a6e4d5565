#include "boot/TovanKimbo.h"

#include "boot/AndroidConfig.h"
#include "boot/platform/DataStatistics.h"
#include "boot/platform/PlatformKimbo.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/Settings.h"
#include "runtime/display/Stage.h"

TovanKimbo::TovanKimbo() {
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::eventListener(this, &TovanKimbo::onAddedToStage));
}

void TovanKimbo::onAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::eventListener(this, &TovanKimbo::onAddedToStage));
    start();
}

void TovanKimbo::start() {
    if (config_ || !stage()) return;
    // The analytics adapter reads the channel id when it starts.
    QvConfig::PLATFORM_ID = QvConfig::ANDROID_KMBO_ID;
    auto stagePointer = std::static_pointer_cast<rt::Stage>(stage()->shared_from_this());
    // The SDK's application id, key and secret are deployment settings; the
    // key and secret go to the SDK only and are never logged.
    rt::Value startUp = rt::Value::object({
        {"appId", Settings::get("TovanKimbo", "appId")},
        {"appKey", Settings::get("TovanKimbo", "appKey")},
        {"secret", Settings::get("TovanKimbo", "secret")},
        {"stage", rt::Value(std::static_pointer_cast<rt::Object>(stagePointer))},
        {"orientation", PlatformManager::orientation},
        {"isAutoOrients", PlatformManager::isAutoOrients},
    });
    auto platform = std::make_shared<PlatformKimbo>();
    auto analytics = std::make_shared<DataStatistics>();
    config_ = std::make_shared<AndroidConfig>(stagePointer, QvConfig::ANDROID_KMBO_ID, platform, startUp,
                                              analytics);
}
