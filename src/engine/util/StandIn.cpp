/*
 * Tells the player and the log that an unfinished class was reached. Two function-local statics
 * hold the state: the names already logged, and the last name with its time, which limits the
 * toasts.
 */
#include "engine/util/StandIn.h"

#include <set>
#include <string>

#include "engine/ui/message/Message.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

namespace {

std::set<std::string, std::less<>>& reachedNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

struct LastToast {
    std::string name;
    double at = 0;
};

LastToast& lastToast() {
    static LastToast last;
    return last;
}

}  // namespace

void StandIn::reached(std::string_view className) {
    const double now = rt::RunLoop::instance().now();
    LastToast& last = lastToast();
    // The time is renewed even when no toast shows, so one class reached at 0, 400 and 800 ms
    // gives one toast.
    if (last.name != className || now - last.at >= REPEAT_MS) Message::show(NOTICE);
    last = {std::string(className), now};
    if (!reachedNames().emplace(className).second) return;
    rt::log("stand-in", std::string(className) + " was reached; it does nothing yet");
}

bool StandIn::wasReached(std::string_view className) {
    return reachedNames().contains(className);
}

void StandIn::reset() {
    reachedNames().clear();
    lastToast() = {};
}
