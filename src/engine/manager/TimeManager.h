#pragma once

#include <memory>
#include <string_view>
#include <unordered_set>

#include "engine/event/EventName.h"
#include "engine/manager/TimeItem.h"
#include "runtime/loop/Listener.h"

namespace rt {
class Timer;
}

// The one-shot scheduler on the server clock (TimeUtils): models register a
// callback for an absolute moment (a buff running out, a queue finishing, the
// daily turnover) and a one-second tick runs every callback that has fallen
// due, then sends "time_update" on the hub, on which countdown texts redraw.
//
//     TimeManager::add(rt::listener(this, &BuffIcon::onEnd), endSeconds * 1000);
//     TimeManager::remove(rt::listener(this, &BuffIcon::onEnd));
//
// A callback has at most one entry: adding it again keeps the first time, so
// to move an entry callers remove it first. Due means strictly before the
// tick's now, so an entry runs up to a second late and one due exactly at a
// tick waits for the next. Entries due at the same moment run newest first.
// Each entry is taken off the list before its callback runs, so callbacks may
// add and remove entries, themselves included; one added for a moment already
// past runs in the same tick.
//
// The tick starts at the first use and runs for as long as the process does;
// nothing clears the list but running or removing its entries.
class TimeManager {
public:
    static constexpr EventName TIME_UPDATE = "time_update";

    static void add(const rt::Task& fun, double time);
    static void remove(const rt::Task& fun);
    static bool has(const rt::Task& fun);

    // Forgets every entry and stops the tick until the next use; for tests
    // (after the run loop's reset), never called by the client.
    static void reset();

private:
    static void ensureTimer();
    static void onTimer();

    static std::unique_ptr<TimeItem> start;
    static std::unordered_set<rt::Task> dic;
    static std::unique_ptr<rt::Timer> timer;
};
