#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/BasePlatform.h"
#include "runtime/native/Extension.h"

// The channel adapter of this build: it drives the channel's login-and-
// payment SDK through its native wrapper (the extension EXTENSION_ID) and
// reports the SDK's answers as PlatformEvents.
//
//     login():  SDK_LOGOUT, SDK_LOGIN  ->  "LoginCallBack" {state_code 1021,
//               user_id, user_sessionid}  ->  "Login_Complete"
//     pay(info): SDK_UNIT_PAY (0, 10, "元宝", new order id,
//               "<uid>!<roleId>:<serverId>:<rechargeMode>")  ->  "PayCallBack"
//               -> "Pay_Complete" when its state code is PAY_SUCCESS, else
//               "Pay_Error"
//
// The application key and secret come in the SDK's start-up object (from the
// deployment's settings); the secret is kept and never handed to the SDK,
// and neither they nor the session are ever logged. Without a wrapper (no
// extension registered) every call does nothing and no answer comes.
class PlatformKimbo : public BasePlatform {
public:
    static constexpr std::string_view EXTENSION_ID = "com.kimbo.sdk.ANE";
    static constexpr std::string_view CONTEXT_TYPE = "kimbosdk";

    // The wrapper's native functions.
    static constexpr std::string_view SDK_INIT = "sdk_init";  // appId, appKey, orientation
    static constexpr std::string_view SDK_LOGIN = "sdk_login";
    static constexpr std::string_view SDK_LOGOUT = "sdk_logout";
    static constexpr std::string_view SDK_UNIT_PAY = "sdk_unitPay";  // amount, ratio, currency, order, text
    static constexpr std::string_view SDK_RELEASE = "sdk_release";

    // The SDK's statuses and the state codes read from them.
    static constexpr std::string_view LOGIN_CALL_BACK = "LoginCallBack";
    static constexpr std::string_view LOG_SUP_CALL_BACK = "LogSupCallBack";
    static constexpr std::string_view SUS_WIN_CALL_BACK = "SusWinCallBack";
    static constexpr std::string_view PAY_CALL_BACK = "PayCallBack";
    static constexpr int LOGIN_SUCCESS = 1021;
    static constexpr int LOGIN_CLOSED = 1106;
    static constexpr int LOGIN_OUT = 1004;
    static constexpr int FLOAT_LOGOUT = 2005;
    static constexpr int PAY_SUCCESS = 0;

    static constexpr int PAY_AMOUNT = 0;
    static constexpr int PAY_RATIO = 10;
    static constexpr std::string_view PAY_CURRENCY = "元宝";

    // The forum-address service on the game's web host ("PlatformKimbo"
    // section, "webHost" of the settings).
    static constexpr std::string_view BBS_SERVICE = "/kimboandroid.php?bbs=1";
    static constexpr std::string_view DEFAULT_WEB_HOST = "127.0.0.1";
    // "accountLogin": true in the "PlatformKimbo" section: the login screens
    // offer the game's own account form (login, registration) instead of the
    // channel's sign-in.
    static constexpr std::string_view ACCOUNT_LOGIN = "accountLogin";
    // "withinPay": false in the same section: the channel takes no payment
    // in its own screen, so the VIP window offers the game's pay page;
    // "paySelect": false then makes that page the card-payment one (modes
    // and prepaid cards) rather than the amount picker. Both default to true.
    static constexpr std::string_view WITHIN_PAY = "withinPay";
    static constexpr std::string_view PAY_SELECT = "paySelect";

    // The wrapper from the extension registry.
    PlatformKimbo();
    explicit PlatformKimbo(std::shared_ptr<rt::native::Extension> sdk);
    ~PlatformKimbo() override;

    std::string appId;
    std::string appKey;
    std::string secret;

    void init(const rt::Value& info) override;
    void fastLogin() override;
    void login() override;
    void logout() override;
    void pay(const rt::Value& info) override;
    void exitGame() override;

private:
    void onStatus(std::string_view code, std::string_view level);
    void onLogin(const rt::Value& reply);
    void onFloatWindow(const rt::Value& reply);
    void onPay(const rt::Value& reply);
    void call(std::string_view name, const std::vector<rt::Value>& args = {});

    std::shared_ptr<rt::native::Extension> sdk_;
};
