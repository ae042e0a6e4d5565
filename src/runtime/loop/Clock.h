#pragma once

#include <cstdint>

#include "runtime/loop/Random.h"

namespace rt {

// A calendar date and time of day, as the runtime's Date fields give them.
struct Calendar {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday

    bool operator==(const Calendar&) const = default;
};

// Every clock the client reads comes from here, and through it from the loop's
// driver, so tests can set time and zone.
//
// The calendar is computed from days since the epoch, not by the C library,
// so it is the same on every machine and for every zone offset, before 1970
// included. Times are cut to whole milliseconds toward zero, as the runtime's
// Date does; a time that is not finite or lies beyond the runtime's range of
// +-8.64e15 ms gives the epoch's calendar.
class Clock {
public:
    static double monotonicMs();
    static double wallMs();
    static Calendar utc(double msSinceEpoch);
    // The device's local calendar, in the zone set by setLocalOffsetMinutes
    // (the machine's zone at start-up unless set).
    static Calendar local(double msSinceEpoch);
    static int localOffsetMinutes();
    static void setLocalOffsetMinutes(int minutesEastOfUtc);
    // Milliseconds since the epoch of a UTC calendar time. Fields out of their
    // range carry over as in the runtime's Date.UTC (month 13 is January of the
    // next year, day 0 the last day of the month before); weekday is ignored.
    static double fromUtc(const Calendar& calendar);
};

}  // namespace rt
