/*
 * Packs each push operation into an argument list for the native helper and sends it through
 * BaseInterface::call. The answers are dropped, so a caller cannot tell a request that was
 * delivered from one made without a context.
 */
#pragma once

#include <string>

#include "boot/BaseInterface.h"

// Push on iOS through the helper: the start is "ane_init", every other
// operation "ane_deal" with its operation code first.
class IosPushInterface : public BaseInterface {
public:
    // These numbers go out as the first argument of "ane_deal" and select the operation, so they
    // must stay in step with what the native side expects.
    static constexpr int SET_TAG = 1;
    static constexpr int DEL_TAG = 2;
    static constexpr int UN_REGISTER_DEVICE = 3;
    static constexpr int SET_ACCOUNT = 4;
    static constexpr int DEL_LOCATION_NOTIFICATION = 5;
    static constexpr int CLEAR_LOCAL_NOTIFICATIONS = 6;
    static constexpr int LOCAL_NOTIFICATION = 7;

    using BaseInterface::BaseInterface;

    void startApp(int appId, const std::string& appKey, int byAccount = 0, const std::string& account = "d") {
        call(ANE_INIT, {appId, appKey, byAccount, account});
    }
    void setTag(const std::string& tag) { call(ANE_DEAL, {SET_TAG, tag}); }
    void delTag(const std::string& tag) { call(ANE_DEAL, {DEL_TAG, tag}); }
    void unRegisterDevice() { call(ANE_DEAL, {UN_REGISTER_DEVICE, "xx"}); }
    void setAccount(const std::string& account) { call(ANE_DEAL, {SET_ACCOUNT, account}); }
    void delLocationNotification(const std::string& key, const std::string& value) {
        call(ANE_DEAL, {DEL_LOCATION_NOTIFICATION, key, value});
    }
    void clearLocalNotifications() { call(ANE_DEAL, {CLEAR_LOCAL_NOTIFICATIONS}); }
    void localNotification(const std::string& body, int time, int badge, const std::string& action,
                           const std::string& key, const std::string& value) {
        // The arguments carry no names: the helper can tell them apart only by position and type,
        // so keep this order.
        call(ANE_DEAL, {LOCAL_NOTIFICATION, body, time, badge, action, key, value});
    }
};
