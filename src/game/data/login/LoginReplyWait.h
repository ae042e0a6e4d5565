#pragma once

#include <functional>
#include <string_view>

#include "runtime/loop/Listener.h"

// The login road's guard against an answer that never comes. A step that a
// screen waits on behind its busy indicator registers its reply listener
// here instead of on the hub directly:
//
//     LoginReplyWait::start(event, rt::listener(&LoginData::onReg), [](int msg) { ... });
//     LoginPack::reg(name, password);
//     ...
//     void LoginData::onReg(const rt::Value& answer) {
//         LoginReplyWait::done(event);  // the listener is off the hub again
//
// The wait fails when no answer has come within its time, or when the
// connection is lost first (closed by the server or broken): the listener is
// removed, so a late answer changes nothing, and fail gets the message to
// show, TIME_OUT_MSG or LOST_MSG. Waits are keyed by their event; a new
// start for an event that is already waiting replaces the wait.
class LoginReplyWait {
public:
    // "Connecting to the server failed" and "disconnected from the server,
    // please log in again".
    static constexpr int TIME_OUT_MSG = 1111;
    static constexpr int LOST_MSG = 562;

    using Fail = std::function<void(int msg)>;

    static void start(std::string_view event, const rt::Callback& listener, Fail fail, double timeOut);
    // The answer came: the listener is removed and the wait disarmed.
    static void done(std::string_view event);
    // The step is making progress: its time starts again.
    static void extend(std::string_view event);
    // The answer may take as long as the player chooses (the queue): no
    // time-out until the next extend; a lost connection still fails it.
    static void hold(std::string_view event);
    static bool isWaiting(std::string_view event);
    // Drops every wait without failing it.
    static void reset();

private:
    static void onConnectionLost(const rt::Value& payload);
    static void expire(const std::string& event);
    static void watchConnection(bool on);
};
