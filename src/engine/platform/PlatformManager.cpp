/*
 * Routes the events of one channel adapter to static handlers, which either dispatch them on the
 * hub with a boolean payload, act on them directly or drop them. The shared platform pointer is
 * the only state, and setPlatform, reset and the handlers work on it. Control also runs the other
 * way: the hub's exiting event ends in the adapter's exitGame.
 */
#include "engine/platform/PlatformManager.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/system/QvConfig.h"

void PlatformManager::setPlatform(std::shared_ptr<BasePlatform> adapter) {
    // The old adapter is detached while platform still points at it. After the move its listeners
    // could no longer be removed, and it would go on calling these handlers if someone else kept
    // it alive.
    if (platform) listen(*platform, false);
    platform = std::move(adapter);
    if (platform) listen(*platform, true);
    EventManager::addEventListener(QvConfig::EXITING, rt::listener(&PlatformManager::onExiting));
}

void PlatformManager::init(const rt::Value& info) {
    if (platform) platform->init(info);
}

void PlatformManager::reset() {
    if (platform) listen(*platform, false);
    platform.reset();
    EventManager::removeEventListener(QvConfig::EXITING, rt::listener(&PlatformManager::onExiting));
}

void PlatformManager::listen(BasePlatform& adapter, bool on) {
    // One table serves both directions, so whatever is added here is also removed. A new event
    // needs only a new row.
    const std::pair<std::string_view, void (*)(const rt::Value&)> handlers[] = {
        {PlatformEvent::Init_Complete, &PlatformManager::onInitComplete},
        {PlatformEvent::Init_Error, &PlatformManager::onInitError},
        {PlatformEvent::Close_SDK, &PlatformManager::onCloseSdk},
        {PlatformEvent::Login_Complete, &PlatformManager::onLoginComplete},
        {PlatformEvent::Login_Out, &PlatformManager::onLoginOut},
        {PlatformEvent::Pay_Complete, &PlatformManager::onPay},
        {PlatformEvent::Pay_Error, &PlatformManager::onPay},
        {PlatformEvent::Close_APP, &PlatformManager::onCloseApp},
    };
    for (const auto& [type, handler] : handlers) {
        if (on) {
            adapter.addEventListener(type, rt::listener(handler));
        } else {
            adapter.removeEventListener(type, rt::listener(handler));
        }
    }
}

void PlatformManager::onInitComplete(const rt::Value& /*event*/) {
    // The SDK is up once; nothing waits for it.
    if (platform) {
        platform->removeEventListener(PlatformEvent::Init_Complete,
                                      rt::listener(&PlatformManager::onInitComplete));
    }
}

void PlatformManager::onInitError(const rt::Value& /*event*/) {
    EventManager::dispatchEvent(INIT_ERROR, true);
}

void PlatformManager::onCloseSdk(const rt::Value& /*event*/) {
    EventManager::dispatchEvent(SDK_COLSE, true);
}

void PlatformManager::onLoginComplete(const rt::Value& /*event*/) {
    EventManager::dispatchEvent(SDK_LOGIN_OVER, true);
}

void PlatformManager::onLoginOut(const rt::Value& /*event*/) {
    // Shares its event name with onLoginComplete, so a listener has to read the payload to tell
    // the two apart.
    EventManager::dispatchEvent(SDK_LOGIN_OVER, false);
}

void PlatformManager::onPay(const rt::Value& /*event*/) {
    // Payments are settled between the channel and the game server; the
    // client learns the outcome from the server's own messages.
}

void PlatformManager::onCloseApp(const rt::Value& /*event*/) {
    QvConfig::exit();
}

void PlatformManager::onExiting(const rt::Value& /*payload*/) {
    if (platform) platform->exitGame();
}
