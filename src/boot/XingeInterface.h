/*
 * Wraps the push operations in typed methods that forward a code and its arguments through call().
 * The methods keep no state and return nothing, so a caller gets no result from them directly.
 */
#pragma once

#include <string>

#include "boot/BaseInterface.h"

// The push-notification service reached through the helper: every
// operation is "ane_pushService" with its operation code first.
class XingeInterface : public BaseInterface {
public:
    // These numbers are sent to the helper as operation codes, so they must match what it expects;
    // renumbering one would request something else.
    static constexpr int REGISTER_PUSH = 1;
    static constexpr int REGISTER_PUSH_ACCOUNT = 2;
    static constexpr int UNREGISTER_PUSH = 3;
    static constexpr int SET_TAG = 4;
    static constexpr int DELETE_TAG = 5;
    static constexpr int ENABLE_DEBUG = 6;
    static constexpr int SET_ACCESS_ID = 7;
    static constexpr int SET_ACCESS_KEY = 8;
    static constexpr int ON_ACTIVITY_STARTED = 9;
    static constexpr int ON_ACTIVITY_STOPED = 10;
    static constexpr int GET_TOKEN = 11;

    using BaseInterface::BaseInterface;

    // Registers the device without an account.
    void registerPush() { call(ANE_PUSHSERVICE, {REGISTER_PUSH}); }
    // The overload alone picks the operation: registerPush() sends {1} and registerPush("x") sends
    // {2, "x"}, so even an empty account goes out as code 2.
    void registerPush(const std::string& account) { call(ANE_PUSHSERVICE, {REGISTER_PUSH_ACCOUNT, account}); }
    void unregisterPush() { call(ANE_PUSHSERVICE, {UNREGISTER_PUSH}); }
    void setTag(const std::string& tag) { call(ANE_PUSHSERVICE, {SET_TAG, tag}); }
    void deleteTag(const std::string& tag) { call(ANE_PUSHSERVICE, {DELETE_TAG, tag}); }
    void enableDebug(bool flag) { call(ANE_PUSHSERVICE, {ENABLE_DEBUG, flag}); }
    void setAccessId(const std::string& id) { call(ANE_PUSHSERVICE, {SET_ACCESS_ID, id}); }
    void setAccessKey(const std::string& key) { call(ANE_PUSHSERVICE, {SET_ACCESS_KEY, key}); }
    void onActivityStarted(const std::string& key) { call(ANE_PUSHSERVICE, {ON_ACTIVITY_STARTED, key}); }
    void onActivityStoped() { call(ANE_PUSHSERVICE, {ON_ACTIVITY_STOPED}); }
    void getToken() { call(ANE_PUSHSERVICE, {GET_TOKEN}); }
};
