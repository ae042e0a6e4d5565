#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "runtime/value/Value.h"

// A request behind the busy indicator: the indicator goes up now and comes
// down on the first of the reply event and a time-out, so the player is
// never left waiting on a reply that does not come. On the reply fn runs
// with it; after the time-out the player is told SmallLoading::NO_ANSWER.
//
//     BusyReply::wait(WildPack::eventOf(2), [](const rt::Value& reply) { ... });
//     WildPack::openBox(x, y);
class BusyReply {
public:
    static constexpr double TIME_OUT = 15000;

    static void wait(std::string_view event, std::function<void(const rt::Value&)> fn, double alpha = 0.5);
    // The same for a request whose answer comes through a callback: the
    // returned function ends the wait (true when it was still open).
    static std::function<bool()> begin(double alpha = 0.5);
    // The waits not yet ended by their reply or their time-out.
    static size_t openCount() { return open_; }

private:
    static inline size_t open_ = 0;
};
