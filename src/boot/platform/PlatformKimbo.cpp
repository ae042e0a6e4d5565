#include "boot/platform/PlatformKimbo.h"

#include <charconv>
#include <optional>

#include "engine/platform/PlatformEvent.h"
#include "engine/system/Settings.h"
#include "engine/util/GuidManager.h"
#include "runtime/codec/Json.h"
#include "runtime/native/ExtensionRegistry.h"

namespace {

// The text form of a field the SDK or the caller may give as text or as a
// number; anything else counts as absent.
std::string textOf(const rt::Value& v) {
    return v.isString() || v.isNumber() ? v.toString() : std::string();
}

// state_code as the SDK writes it, a number or the text of one.
std::optional<int> stateCode(const rt::Value& reply) {
    const rt::Value& code = reply["state_code"];
    if (code.isInt()) return code.toInt();
    if (!code.isString()) return std::nullopt;
    const std::string_view text = code.stringView();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string webHost() {
    const rt::Value& host = Settings::get("PlatformKimbo", "webHost");
    return host.isString() && !host.stringView().empty() ? host.toString()
                                                         : std::string(PlatformKimbo::DEFAULT_WEB_HOST);
}

bool flagSetting(std::string_view key, bool fallback) {
    const rt::Value& v = Settings::get("PlatformKimbo", key);
    return v.isBool() ? v.toBool() : fallback;
}

}  // namespace

PlatformKimbo::PlatformKimbo()
    : PlatformKimbo(rt::native::ExtensionRegistry::create(EXTENSION_ID, CONTEXT_TYPE)) {}

PlatformKimbo::PlatformKimbo(std::shared_ptr<rt::native::Extension> sdk) : sdk_(std::move(sdk)) {
    _isLoginManager = false;
    // A deployment without the channel's own sign-in (a desktop run against a
    // test server) lets players sign in with the game's accounts instead.
    const rt::Value& accountLogin = Settings::get("PlatformKimbo", ACCOUNT_LOGIN);
    _isAanLogin = !(accountLogin.isBool() && accountLogin.toBool());
    _isWithinPay = flagSetting(WITHIN_PAY, true);
    _isPaySelect = flagSetting(PAY_SELECT, true);
    bbsRequestUrl = "http://" + webHost() + std::string(BBS_SERVICE);
}

PlatformKimbo::~PlatformKimbo() {
    if (sdk_) sdk_->removeStatusListener(rt::native::StatusListener::member(this, &PlatformKimbo::onStatus));
}

void PlatformKimbo::call(std::string_view name, const std::vector<rt::Value>& args) {
    if (sdk_) sdk_->call(name, args);
}

void PlatformKimbo::init(const rt::Value& info) {
    appId = textOf(info["appId"]);
    appKey = textOf(info["appKey"]);
    secret = textOf(info["secret"]);
    if (sdk_) sdk_->addStatusListener(rt::native::StatusListener::member(this, &PlatformKimbo::onStatus));
    // This SDK takes no orientation of the game's; 0 lets it follow the device.
    call(SDK_INIT, {appId, appKey, 0});
    // The SDK starts in the background; nothing waits for it.
    dispatchPlatformEvent(PlatformEvent::Init_Complete);
}

void PlatformKimbo::fastLogin() {
    call(SDK_LOGIN);
}

void PlatformKimbo::login() {
    // This is how a player changes account: the SDK's session ends first, so
    // its window asks for an account instead of taking the last one again.
    call(SDK_LOGOUT);
    call(SDK_LOGIN);
}

void PlatformKimbo::logout() {
    _isLogined = false;
    call(SDK_LOGOUT);
}

void PlatformKimbo::exitGame() {
    call(SDK_RELEASE);
}

void PlatformKimbo::pay(const rt::Value& info) {
    // The channel hands the description back to the game server with the
    // payment, which credits the role on that server from it.
    const std::string description = _platformUid + "!" + textOf(info["roleId"]) + ":" +
                                    textOf(info["serverId"]) + ":" + textOf(info["rechargeMode"]);
    call(SDK_UNIT_PAY, {PAY_AMOUNT, PAY_RATIO, PAY_CURRENCY, GuidManager::createGUID(), description});
}

void PlatformKimbo::onStatus(std::string_view code, std::string_view level) {
    if (code != LOGIN_CALL_BACK && code != SUS_WIN_CALL_BACK && code != PAY_CALL_BACK) return;
    auto parsed = rt::Json::parse(level);
    if (!parsed || !parsed.value().isObject()) return;
    if (code == LOGIN_CALL_BACK) {
        onLogin(parsed.value());
    } else if (code == SUS_WIN_CALL_BACK) {
        onFloatWindow(parsed.value());
    } else {
        onPay(parsed.value());
    }
}

void PlatformKimbo::onLogin(const rt::Value& reply) {
    const auto state = stateCode(reply);
    if (state == LOGIN_SUCCESS) {
        _platformUid = textOf(reply["user_id"]);
        _platformSession = textOf(reply["user_sessionid"]);
        _isLogined = true;
        dispatchPlatformEvent(PlatformEvent::Login_Complete);
    } else if (state == LOGIN_CLOSED) {
        dispatchPlatformEvent(PlatformEvent::Close_SDK);
    } else if (state == LOGIN_OUT) {
        dispatchPlatformEvent(PlatformEvent::Login_Out);
    }
}

void PlatformKimbo::onFloatWindow(const rt::Value& reply) {
    if (stateCode(reply) != FLOAT_LOGOUT) return;
    _isLogined = false;
    dispatchPlatformEvent(PlatformEvent::Login_Out);
}

void PlatformKimbo::onPay(const rt::Value& reply) {
    dispatchPlatformEvent(stateCode(reply) == PAY_SUCCESS ? PlatformEvent::Pay_Complete
                                                          : PlatformEvent::Pay_Error);
}
