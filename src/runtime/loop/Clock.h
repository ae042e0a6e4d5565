#pragma once

#include <cstdint>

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
};

// Every clock the client reads comes from here, and through it from the loop's
// driver, so tests can set time and zone.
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
    // Milliseconds since the epoch of a UTC calendar time.
    static double fromUtc(const Calendar& calendar);
};

// Math.random of the runtime, with a settable seed so tests repeat.
class Random {
public:
    static double next();  // [0, 1)
    static uint32_t nextInt(uint32_t bound);  // [0, bound)
    static void setSeed(uint64_t seed);
};

}  // namespace rt
