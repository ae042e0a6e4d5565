/*
 * Converts between millisecond times and calendar fields with whole-day integer arithmetic, and
 * reads both clocks from the run loop. utc() splits a time into days and milliseconds of the day,
 * and fromUtc() goes the other way. local() is utc() on a time shifted by one process-wide offset,
 * so setLocalOffsetMinutes affects every later local() call, whatever the date converted.
 */
#include "runtime/loop/Clock.h"

#include <cmath>
#include <ctime>

#include "runtime/loop/RunLoop.h"

namespace rt {

namespace {

constexpr int64_t kMsPerDay = 86400000;
constexpr double kMaxTime = 8.64e15;  // the runtime's Date range

// Rounds down where C++ division rounds toward zero: 1 ms before the epoch is day -1, not day 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date; linear in `day`, so
// days outside the month carry over.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
    // The counted year starts in March, so a leap day comes last and shifts no other month.
    year -= month <= 2;
    const int64_t era = floorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int64_t days, Calendar& out) {
    days += 719468;
    const int64_t era = floorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, this gives
    // 145999 / 365 = 399; without the last term it would reach 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March is 0
    out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

int machineOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force at this
    // moment.
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Read once, so the zone stays put for the whole run.
int& localOffset() {
    static int offset = machineOffsetMinutes();
    return offset;
}

// At start-up rather than at first use, so a zone change of the machine
// while the client runs does not show.
[[maybe_unused]] const int startUpOffset = localOffset();

}  // namespace

double Clock::monotonicMs() {
    return RunLoop::instance().now();
}

double Clock::wallMs() {
    return RunLoop::instance().wallTime();
}

Calendar Clock::utc(double msSinceEpoch) {
    Calendar calendar;
    if (!std::isfinite(msSinceEpoch) || std::fabs(msSinceEpoch) > kMaxTime) return calendar;
    // Cutting comes before the day split, so -0.5 ms is still the epoch and not the day before.
    const auto ms = static_cast<int64_t>(std::trunc(msSinceEpoch));
    const int64_t days = floorDiv(ms, kMsPerDay);
    const int64_t msOfDay = ms - days * kMsPerDay;
    civilFromDays(days, calendar);
    calendar.hours = static_cast<int>(msOfDay / 3600000);
    calendar.minutes = static_cast<int>(msOfDay / 60000 % 60);
    calendar.seconds = static_cast<int>(msOfDay / 1000 % 60);
    calendar.milliseconds = static_cast<int>(msOfDay % 1000);
    // The second +7 keeps early days in range: day -5 gives -1, then 6, a Saturday.
    calendar.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
    return calendar;
}

Calendar Clock::local(double msSinceEpoch) {
    return utc(msSinceEpoch + static_cast<double>(localOffset()) * 60000.0);
}

int Clock::localOffsetMinutes() {
    return localOffset();
}

void Clock::setLocalOffsetMinutes(int minutesEastOfUtc) {
    localOffset() = minutesEastOfUtc;
}

double Clock::fromUtc(const Calendar& c) {
    const int64_t month0 = static_cast<int64_t>(c.month) - 1;
    // Month 0 gives month0 -1, hence December of the year before.
    const int64_t year = c.year + floorDiv(month0, 12);
    const int64_t month = month0 - floorDiv(month0, 12) * 12 + 1;
    const int64_t days = daysFromCivil(year, month, c.day);
    // Widened before multiplying, so large fields cannot overflow int; hour 25 simply runs into
    // the next day.
    const int64_t ms = days * kMsPerDay + static_cast<int64_t>(c.hours) * 3600000 +
                       static_cast<int64_t>(c.minutes) * 60000 + static_cast<int64_t>(c.seconds) * 1000 +
                       c.milliseconds;
    return static_cast<double>(ms);
}

}  // namespace rt
