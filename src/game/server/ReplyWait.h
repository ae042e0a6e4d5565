#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/event/EventManager.h"
#include "runtime/value/Value.h"

// The one-shot wait of a request: fn runs on the next dispatch of the reply
// event only. Every wait is a listener of its own, so two waits on one event
// both run on its next dispatch, as replies are matched by event alone.
//
//     ReplyWait::once(EquPack::eventOf(10), [](const rt::Value& reply) { ... });
//     EquPack::equAdd(serverId);
//
// The waits still open are kept here, by a serial the listener carries,
// rather than by the listener holding itself: a wait whose reply never comes
// is then still reachable, and reset() lets it go. A wait is closed before fn
// runs, so fn may wait again for the same event.
class ReplyWait {
public:
    static void once(std::string_view event, std::function<void(const rt::Value&)> fn);
    // Hears every dispatch of event until fn answers true for one, then stops:
    // a wait for the reply that names one seat among replies for others.
    static void until(std::string_view event, std::function<bool(const rt::Value&)> fn);
    // The waits still open.
    static size_t openCount();
    // Forgets every open wait, as a new process would.
    static void reset();
};
