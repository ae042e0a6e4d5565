#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/platform/BasePlatform.h"
#include "engine/platform/PlatformEvent.h"
#include "runtime/value/Value.h"

// Holds the one channel adapter of the process and turns what it reports
// into hub events for the login flow:
//
//     "Init_Error"      -> hub "Init_Error" (true)
//     "Close_SDK"       -> hub SDK_COLSE (true)
//     "Login_Complete"  -> hub SDK_LOGIN_OVER (true)
//     "Login_Out"       -> hub SDK_LOGIN_OVER (false)
//     "Close_APP"       -> QvConfig::exit
//
// and releases the SDK (the adapter's exitGame) on the hub's "exiting".
// Callers reach the adapter as PlatformManager::platform and skip it while
// it is null (a build without a channel).
class PlatformManager {
public:
    static constexpr EventName SDK_LOGIN_OVER = "PlatformManager_SDK_LOGIN_OVER";
    static constexpr EventName SDK_COLSE = "PlatformManager_colse_sdk";
    // The adapter's own "Init_Error", passed on under its name.
    static constexpr EventName INIT_ERROR = PlatformEvent::Init_Error;

    // What the channel build puts into the SDK's start-up object.
    static constexpr int orientation = 4;
    static constexpr bool isAutoOrients = true;

    static inline std::shared_ptr<BasePlatform> platform;

    // Keeps the adapter and listens to it and to the hub's "exiting". A
    // second call lets go of the first adapter's events.
    static void setPlatform(std::shared_ptr<BasePlatform> adapter);
    // The adapter's init with the SDK's start-up object.
    static void init(const rt::Value& info = rt::Value());

    // Lets go of the adapter and the hub; for tests.
    static void reset();

private:
    static void listen(BasePlatform& adapter, bool on);

    static void onInitComplete(const rt::Value& event);
    static void onInitError(const rt::Value& event);
    static void onCloseSdk(const rt::Value& event);
    static void onLoginComplete(const rt::Value& event);
    static void onLoginOut(const rt::Value& event);
    static void onPay(const rt::Value& event);
    static void onCloseApp(const rt::Value& event);
    static void onExiting(const rt::Value& payload);
};
