/*
 * Compares the logical stage with the standard sizes, announces the exit before quitting and
 * restores the defaults.
 */
#include "engine/system/QvConfig.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/loop/Timer.h"

bool QvConfig::isBigFrame() {
    for (const auto& [w, h] : RATIO) {
        // Both numbers must match in this order: 960 x 640 gives false, while 1024 x 640 or 640 x
        // 960 gives true.
        if (StageManager::width == w && StageManager::height == h) return false;
    }
    return true;
}

void QvConfig::exit() {
    EventManager::dispatchEvent(EXITING, true);
    // The wait gives the channel SDK time to finish what "exiting" started.
    rt::delay(500, rt::listener([] {
                  if (!quitApplication.invoke()) rt::RunLoop::instance().quit();
              }));
}

void QvConfig::reset() {
    PLATFORM_ID = 1000;
    TYPE = std::string(WIN);
    fonts = SIMPLIFIED;
    GUID = "tovan";
    dataStatistics = std::make_shared<BaseDataStatistics>();
    quitApplication = {};
    keepAwake = {};
}
