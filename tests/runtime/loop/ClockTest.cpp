/*
 * Checks the conversion between milliseconds since 1970 and Calendar fields, the clocks that read
 * the RunLoop, and the seeded random generator. Conversions are compared with fixed dates and with
 * the C library, mostly in both directions. The local offset, the loop and the random seed are
 * shared by the whole process, so tests set what they rely on, and the offset and loop are put
 * back afterwards.
 */
#include "runtime/loop/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <vector>

#include "runtime/loop/RunLoop.h"

namespace rt {
namespace {

// Months and days count from 1. The weekday counts from 0 for Sunday, so 1970-01-01, a Thursday,
// has 4.
Calendar at(int year, int month, int day, int hours, int minutes, int seconds, int ms, int weekday) {
    return Calendar{year, month, day, hours, minutes, seconds, ms, weekday};
}

TEST(ClockTest, UtcOfKnownDates) {
    // The dates sit on the awkward edges: -1 is the last millisecond of 1969, 1900 had no 29
    // February and 2000 did.
    struct Case {
        double ms;
        Calendar expected;
    } cases[] = {
        {0, at(1970, 1, 1, 0, 0, 0, 0, 4)},
        {1798329600000, at(2026, 12, 27, 0, 0, 0, 0, 0)},
        {-1, at(1969, 12, 31, 23, 59, 59, 999, 3)},
        {1709210096789, at(2024, 2, 29, 12, 34, 56, 789, 4)},
        {-2203891200000, at(1900, 3, 1, 0, 0, 0, 0, 4)},
        {-62135596800000, at(1, 1, 1, 0, 0, 0, 0, 1)},
        {951782400000, at(2000, 2, 29, 0, 0, 0, 0, 2)},
        {1.9, at(1970, 1, 1, 0, 0, 0, 1, 4)},   // cut to whole ms toward zero,
        {-0.5, at(1970, 1, 1, 0, 0, 0, 0, 4)},  // as the runtime's Date does
        {NAN, at(1970, 1, 1, 0, 0, 0, 0, 4)},   // no date: the epoch, not a crash
        {1e300, at(1970, 1, 1, 0, 0, 0, 0, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::utc(c.ms), c.expected) << c.ms;
        // Only whole, in-range values can survive the way back: 1.9 was cut to 1, and NaN and
        // 1e300 became the epoch.
        if (std::isfinite(c.ms) && std::fabs(c.ms) < 1e15 && c.ms == std::trunc(c.ms)) {
            EXPECT_EQ(Clock::fromUtc(c.expected), c.ms) << c.ms;
        }
    }
}

TEST(ClockTest, AgreesWithTheCLibraryAcrossCenturies) {
    // Every 7 days and 1 hour 1 minute 1 second from 1600 to 2400.
    const int64_t step = (7 * 86400 + 3661) * int64_t(1000) + 7;
    // The extra 7 ms in the step keeps the millisecond field changing as well as the others.
    for (int64_t ms = -11676096000000; ms < 13569465600000; ms += step) {
        // Integer division rounds toward zero, so negative times need the shift to round down: -1
        // gives -1000 / 1000 = -1 second, and the remainder is -1 + 1000 = 999 ms.
        const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
        std::tm tm{};
        ASSERT_TRUE(gmtime_r(&seconds, &tm));
        const Calendar c = Clock::utc(static_cast<double>(ms));
        const Calendar expected = at(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                     tm.tm_sec, static_cast<int>(ms - int64_t(seconds) * 1000), tm.tm_wday);
        ASSERT_EQ(c, expected) << ms;
        ASSERT_EQ(Clock::fromUtc(c), static_cast<double>(ms));
    }
}

TEST(ClockTest, FromUtcCarriesFieldsOverLikeDateUtc) {
    // Month 13 runs into the next January, day 0 is the last day of the month before, and month 0
    // is the December before.
    EXPECT_EQ(Clock::fromUtc(at(2025, 13, 1, 0, 0, 0, 0, 0)), Clock::fromUtc(at(2026, 1, 1, 0, 0, 0, 0, 0)));
    EXPECT_EQ(Clock::fromUtc(at(2024, 3, 0, 0, 0, 0, 0, 0)), Clock::fromUtc(at(2024, 2, 29, 0, 0, 0, 0, 0)));
    EXPECT_EQ(Clock::fromUtc(at(2026, 0, 1, 0, 0, 0, 0, 0)), Clock::fromUtc(at(2025, 12, 1, 0, 0, 0, 0, 0)));
    // Hour 24 less 1 ms lands back on the same day at 23:59:59.999.
    EXPECT_EQ(Clock::fromUtc(at(2026, 1, 1, 24, 0, 0, -1, 0)),
              Clock::fromUtc(at(2026, 1, 1, 23, 59, 59, 999, 0)));
}

TEST(ClockTest, LocalUsesTheSetOffset) {
    const int saved = Clock::localOffsetMinutes();
    Clock::setLocalOffsetMinutes(480);
    // Positive offsets lie east of UTC: 23:00 on the 26th plus 480 minutes is 07:00 on the 27th,
    // so the date and weekday move too.
    EXPECT_EQ(Clock::local(1798329600000 - 3600000), at(2026, 12, 27, 7, 0, 0, 0, 0));
    Clock::setLocalOffsetMinutes(-330);
    // 330 minutes before the epoch is 18:30 on the previous day, in the previous year.
    EXPECT_EQ(Clock::local(0), at(1969, 12, 31, 18, 30, 0, 0, 3));
    Clock::setLocalOffsetMinutes(saved);
}

TEST(ClockTest, ClocksFollowTheLoop) {
    RunLoop& loop = RunLoop::instance();
    loop.reset(RunLoop::Driver::Virtual);
    loop.setWallTime(1798329600000);
    loop.advance(1500);
    EXPECT_EQ(Clock::monotonicMs(), 1500);
    EXPECT_EQ(Clock::wallMs(), 1798329601500);
    EXPECT_EQ(Clock::utc(Clock::wallMs()).seconds, 1);
    // Reset also drops the wall time set here, so later tests start from the default.
    loop.reset(RunLoop::Driver::Virtual);
}

TEST(RandomTest, SeedGivesTheSameSequence) {
    Random::setSeed(42);
    // xoshiro256** seeded with splitmix64(42): the first draw's top 53 bits.
    EXPECT_EQ(Random::next(), double(0x15780b2e0c2ec716ull >> 11) * 0x1.0p-53);
    std::vector<double> first, second;
    Random::setSeed(7);
    for (int i = 0; i < 100; ++i) first.push_back(Random::next());
    Random::setSeed(7);
    for (int i = 0; i < 100; ++i) second.push_back(Random::next());
    EXPECT_EQ(first, second);
    Random::setSeed(8);
    EXPECT_NE(Random::next(), first[0]);
    for (double x : first) {
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(RandomTest, NextIntStaysInBoundAndCoversIt) {
    Random::setSeed(1);
    // A bound of 0 has no valid result, and is defined to give 0.
    EXPECT_EQ(Random::nextInt(0), 0u);
    EXPECT_EQ(Random::nextInt(1), 0u);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) {
        const uint32_t r = Random::nextInt(3);
        ASSERT_LT(r, 3u);
        ++counts[r];
    }
    // The spread expected by chance is about 82 per value, so 500 is generous. With the seed
    // fixed, the counts are the same on each run.
    for (int n : counts) EXPECT_NEAR(n, 10000, 500);
    // A bound just above half the range, where a plain modulo is most biased.
    const uint32_t bound = 0x80000001u;
    int low = 0;
    for (int i = 0; i < 20000; ++i) {
        const uint32_t r = Random::nextInt(bound);
        ASSERT_LT(r, bound);
        low += r < bound / 2;
    }
    EXPECT_NEAR(low, 10000, 400);
}

}  // namespace
}  // namespace rt
