/*
 * Plays the channel SDK locally, answering login and payment calls with an outcome taken from the
 * settings. call() picks the operation by name and updates the state flags; onLogin() and onPay()
 * raise their reply as JSON text under PlatformKimbo's callback names, so results arrive as events
 * and not as return values.
 */
#include "boot/platform/LocalChannelSdk.h"

#include "boot/platform/PlatformKimbo.h"
#include "engine/system/Settings.h"
#include "engine/util/GuidManager.h"
#include "runtime/codec/Json.h"

namespace {

std::string textSetting(std::string_view key, std::string_view fallback) {
    const rt::Value& v = Settings::get(LocalChannelSdk::SECTION, key);
    return v.isString() ? v.toString() : std::string(fallback);
}

int codeSetting(std::string_view key, int fallback) {
    const rt::Value& v = Settings::get(LocalChannelSdk::SECTION, key);
    // A code written as text, such as "1", is not an int and gives the fallback.
    return v.isInt() ? v.toInt() : fallback;
}

}  // namespace

// The settings are read once, here; a later change needs a new object.
LocalChannelSdk::LocalChannelSdk()
    : userId_(textSetting("userId", DEFAULT_USER_ID)),
      userName_(textSetting("userName", DEFAULT_USER_NAME)),
      loginStateCode_(codeSetting("loginStateCode", PlatformKimbo::LOGIN_SUCCESS)),
      payStateCode_(codeSetting("payStateCode", PlatformKimbo::PAY_SUCCESS)),
      payMessage_(textSetting("payMessage", DEFAULT_PAY_MESSAGE)) {}

rt::Value LocalChannelSdk::call(std::string_view name, const std::vector<rt::Value>& args) {
    if (name == PlatformKimbo::SDK_INIT) {
        initialised_ = true;
        released_ = false;
    } else if (name == PlatformKimbo::SDK_LOGIN) {
        onLogin();
    } else if (name == PlatformKimbo::SDK_LOGOUT) {
        loggedIn_ = false;
    } else if (name == PlatformKimbo::SDK_UNIT_PAY) {
        onPay(args);
    } else if (name == PlatformKimbo::SDK_RELEASE) {
        loggedIn_ = false;
        released_ = true;
    }
    return {};
}

void LocalChannelSdk::onLogin() {
    rt::Value reply = rt::Value::object({{"state_code", loginStateCode_}});
    // With any other code the reply holds state_code alone and loggedIn_ keeps its earlier value.
    if (loginStateCode_ == PlatformKimbo::LOGIN_SUCCESS) {
        loggedIn_ = true;
        reply.set("user_id", userId_);
        // Each successful login gets a newly created session id.
        reply.set("user_sessionid", GuidManager::createGUID());
        reply.set("user_name", userName_);
    }
    raise(std::string(PlatformKimbo::LOGIN_CALL_BACK), rt::Json::stringify(reply));
}

void LocalChannelSdk::onPay(const std::vector<rt::Value>& args) {
    // The order id is the fourth argument. It is echoed whatever payStateCode_ says, so a failed
    // payment can still be matched to its order.
    const rt::Value order = args.size() > 3 && args[3].isString() ? args[3] : rt::Value("");
    rt::Value reply =
        rt::Value::object({{"state_code", payStateCode_}, {"message", payMessage_}, {"cp_order_id", order}});
    raise(std::string(PlatformKimbo::PAY_CALL_BACK), rt::Json::stringify(reply));
}
