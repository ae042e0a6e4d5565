#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "boot/platform/LocalExtension.h"

// The channel SDK of a desktop run: it speaks PlatformKimbo's wrapper
// functions and answers them as the deployment's settings say, without any
// window or server of the channel.
//
//     "LocalChannelSdk": {"userId": "10001", "userName": "player",
//                         "loginStateCode": 1021, "payStateCode": 0,
//                         "payMessage": "ok"}
//
// A login answers "LoginCallBack" with the settings' state code; on a
// success it signs in the settings' account with a new session each time.
// A payment answers "PayCallBack" with the settings' state code and message
// and the order id it was given. The session is never logged.
class LocalChannelSdk : public LocalExtension {
public:
    static constexpr std::string_view SECTION = "LocalChannelSdk";
    static constexpr std::string_view DEFAULT_USER_ID = "10001";
    static constexpr std::string_view DEFAULT_USER_NAME = "player";
    static constexpr std::string_view DEFAULT_PAY_MESSAGE = "ok";

    // Reads the settings.
    LocalChannelSdk();

    rt::Value call(std::string_view name, const std::vector<rt::Value>& args) override;

    bool isInitialised() const { return initialised_; }
    bool isLoggedIn() const { return loggedIn_; }
    bool isReleased() const { return released_; }

private:
    void onLogin();
    void onPay(const std::vector<rt::Value>& args);

    std::string userId_;
    std::string userName_;
    int loginStateCode_;
    int payStateCode_;
    std::string payMessage_;

    bool initialised_ = false;
    bool loggedIn_ = false;
    bool released_ = false;
};
