/*
 * Keeps the pending waits in one map keyed by event name, each tying a hub listener to a run-loop
 * timer and a failure callback. A wait ends through an answer, its timer, a lost connection or a
 * reset, and every one of these takes the listener off the hub. The two connection listeners are
 * wanted only while the map holds a wait.
 */
#include "game/data/login/LoginReplyWait.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/server/ServerManager.h"
#include "runtime/loop/RunLoop.h"

namespace {

struct Wait {
    rt::Callback listener;
    LoginReplyWait::Fail fail;
    double timeOut = 0;
    rt::RunLoop::Id timer = 0;
};

std::map<std::string, Wait, std::less<>>& waits() {
    static std::map<std::string, Wait, std::less<>> pending;
    return pending;
}

}  // namespace

void LoginReplyWait::start(std::string_view event, const rt::Callback& listener, Fail fail, double timeOut) {
    // Clears an older wait first: emplace would keep the old entry, leaving the new timer and
    // listener with no record to cancel them by.
    done(event);
    std::string key(event);
    Wait wait{listener, std::move(fail), timeOut, 0};
    // The timer captures its own copy of the name, since the caller's view may be gone when it
    // runs.
    wait.timer = rt::RunLoop::instance().schedule(timeOut, rt::listener([key] { expire(key); }));
    waits().emplace(key, std::move(wait));
    EventManager::addEventListener(event, listener);
    watchConnection(true);
}

void LoginReplyWait::done(std::string_view event) {
    auto found = waits().find(event);
    if (found == waits().end()) return;
    rt::RunLoop::instance().cancel(found->second.timer);
    EventManager::removeEventListener(event, found->second.listener);
    waits().erase(found);
    if (waits().empty()) watchConnection(false);
}

void LoginReplyWait::extend(std::string_view event) {
    auto found = waits().find(event);
    if (found == waits().end()) return;
    Wait& wait = found->second;
    rt::RunLoop::instance().cancel(wait.timer);
    std::string key(event);
    // Restarts the full time, not the remainder: with 15000 ms, an extend after 10000 moves the
    // expiry to 25000.
    wait.timer = rt::RunLoop::instance().schedule(wait.timeOut, rt::listener([key] { expire(key); }));
}

void LoginReplyWait::hold(std::string_view event) {
    auto found = waits().find(event);
    if (found == waits().end()) return;
    rt::RunLoop::instance().cancel(found->second.timer);
    // 0 marks that no timer is armed; the entry and its listener stay.
    found->second.timer = 0;
}

bool LoginReplyWait::isWaiting(std::string_view event) {
    return waits().contains(event);
}

void LoginReplyWait::reset() {
    for (auto& [event, wait] : waits()) {
        rt::RunLoop::instance().cancel(wait.timer);
        EventManager::removeEventListener(event, wait.listener);
    }
    waits().clear();
    watchConnection(false);
}

void LoginReplyWait::expire(const std::string& event) {
    auto found = waits().find(event);
    if (found == waits().end()) return;
    // Moved out because done() erases the entry, and called last so that it may start the same
    // event again.
    Fail fail = std::move(found->second.fail);
    // The timer has run; done() must not cancel an id the loop may reuse.
    found->second.timer = 0;
    done(event);
    if (fail) fail(TIME_OUT_MSG);
}

void LoginReplyWait::onConnectionLost(const rt::Value&) {
    // Every wait fails at once: none of their answers can come on a
    // connection that is gone. Taken out first, since a failure may start
    // the next road and with it new waits.
    std::vector<Fail> fails;
    for (auto& [event, wait] : waits()) {
        rt::RunLoop::instance().cancel(wait.timer);
        EventManager::removeEventListener(event, wait.listener);
        fails.push_back(std::move(wait.fail));
    }
    waits().clear();
    watchConnection(false);
    // Runs in event-name order, the map's order, not in the order the waits began.
    for (const Fail& fail : fails) {
        if (fail) fail(LOST_MSG);
    }
}

void LoginReplyWait::watchConnection(bool on) {
    const rt::Callback lost = rt::listener(&LoginReplyWait::onConnectionLost);
    if (on) {
        EventManager::addEventListener(ServerManager::SOCKET_CLOSE, lost);
        EventManager::addEventListener(ServerManager::SOCKET_ERROR, lost);
    } else {
        EventManager::removeEventListener(ServerManager::SOCKET_CLOSE, lost);
        EventManager::removeEventListener(ServerManager::SOCKET_ERROR, lost);
    }
}
