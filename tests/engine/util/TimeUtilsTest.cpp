/*
 * Pins the clock, the duration texts and the day arithmetic of TimeUtils against a run loop that
 * the tests move by hand. A test sets the server time in milliseconds, may advance the loop, and
 * then reads results that depend on that time. Wall times come from one helper that works in
 * UTC+8, so day boundaries can be written as plain dates. Units differ between calls: getSub takes
 * milliseconds, while isPass24 and daysFromTimeToToday take seconds, hence the divisions by 1000.
 * The device's zone offset is static state, so the fixture puts it back after each test.
 */
#include "engine/util/TimeUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/loop/Clock.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

// Milliseconds of a wall time in UTC+8, the zone of the game day.
double utc8(int year, int month, int day, int hours, int minutes = 0, int seconds = 0) {
    rt::Calendar c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hours = hours;
    c.minutes = minutes;
    c.seconds = seconds;
    // fromUtc reads the fields as UTC, and a UTC+8 wall clock runs 8 hours ahead, so the same
    // moment lies 28800000 ms earlier: midnight on 11 March here is 16:00 UTC on 10 March.
    return rt::Clock::fromUtc(c) - 8 * 3600000.0;
}

class TimeUtilsTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        savedOffset = rt::Clock::localOffsetMinutes();
    }
    void TearDown() override {
        rt::Clock::setLocalOffsetMinutes(savedOffset);
        EngineWorldTest::TearDown();
    }

    int savedOffset = 0;
};

TEST_F(TimeUtilsTest, ClockFollowsTheServerFromItsLastSync) {
    auto& loop = rt::RunLoop::instance();
    // Time that passes before the sync must not count: a clock that added the whole uptime would
    // read 1.7e12 + 2500 below.
    loop.advance(2500);
    TimeUtils::setServerTime(1.7e12);
    EXPECT_EQ(TimeUtils::getTime(), 1.7e12);
    loop.advance(1500.75);
    // The counter is whole milliseconds.
    EXPECT_EQ(TimeUtils::getTime(), 1.7e12 + 1500);
    // A later sync may also move the clock back; counting starts again from the new value.
    TimeUtils::setServerTime(5000);
    EXPECT_EQ(TimeUtils::getTime(), 5000);
    loop.advance(10);
    EXPECT_EQ(TimeUtils::getTime(), 5010);
}

TEST_F(TimeUtilsTest, DurationTexts) {
    using Format = std::function<std::string(double)>;
    struct Case {
        const char* name;
        Format f;
        double t;
        const char* text;
    };
    const Format format = TimeUtils::getTimeFormat;
    const Format formats = TimeUtils::getTimeFormats;
    const Format formatss = TimeUtils::getTimeFormatss;
    // Leaves the second argument at its default, which is enough for all four units: 90061 = 86400
    // + 3600 + 60 + 1.
    const Format str4 = [](double t) { return TimeUtils::getTimeStr(t); };
    const Format str1 = [](double t) { return TimeUtils::getTimeStr(t, 1); };
    // The limit counts the parts written, not the units passed over: 86401 with a limit of 2 skips
    // the zero hours and minutes and still shows the second.
    const Format str2 = [](double t) { return TimeUtils::getTimeStr(t, 2); };
    const Format hour = TimeUtils::getHourTimeStr;
    const Format minute = TimeUtils::getMinuteTimeStr;
    const Format two = TimeUtils::getTwoTime;
    const Case cases[] = {
        {"format", format, 3725, "01:02:05"},
        {"format", format, 59.9, "00:00:59"},
        {"format", format, 0, "00:00:00"},
        {"format", format, 360000, "100:00:00"},
        // A negative part goes with the colon after it.
        {"format", format, -5, "00:00:"},
        {"formats", formats, 3725, "01:02"},
        {"formats", formats, 59, "00:00"},
        {"formatss", formatss, 3725, "1时2分5秒"},
        {"formatss", formatss, 3600, "1时"},
        {"formatss", formatss, 90061, "25时1分1秒"},
        {"formatss", formatss, 0, ""},
        {"str", str4, 90061, "1天1时1分1秒"},
        {"str", str1, 90061, "1天"},
        {"str", str2, 86401, "1天1秒"},
        {"str", str1, 3601, "1时"},
        {"str", str4, 0, "0秒"},
        {"str", str4, -5, "0秒"},
        {"str", str4, 0.5, "0秒"},
        {"str", str4, 61, "1分1秒"},
        {"hour", hour, 3725, "1时2分"},
        {"hour", hour, 7200, "2时"},
        {"hour", hour, 59, ""},
        {"minute", minute, 125, "2分钟"},
        {"minute", minute, 59, ""},
        {"two", two, 86399, "23:59:59"},
        {"two", two, 86400, "1天"},
        {"two", two, 90000, "1天"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.f(c.t), c.text) << c.name << " " << c.t;
}

TEST_F(TimeUtilsTest, NumbersThatAreNotFiniteGiveZeroParts) {
    // Converting NaN or infinity to an integer is undefined in C++, so such input needs its own
    // handling; the texts expected are those of 0 seconds.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(TimeUtils::getTimeFormat(nan), "00:00:00");
    EXPECT_EQ(TimeUtils::getTimeStr(std::numeric_limits<double>::infinity()), "0秒");
}

TEST_F(TimeUtilsTest, GetSubNamesHowLongAgo) {
    const double now = 1.7e12;
    TimeUtils::setServerTime(now);
    struct Case {
        double ago;
        const char* text;
    };
    // The text names the largest step not above the age, without rounding: 1799999 ms is almost 30
    // minutes but reads as 10. A moment in the future reads as just now, and 2678400000 ms,
    // exactly 31 days, is past the last step.
    const Case cases[] = {
        {-1, "刚刚"},           {0, "1分钟前"},          {299999, "1分钟前"},    {300000, "5分钟前"},
        {1799999, "10分钟前"},  {3600000, "1小时前"},    {86399999, "16小时前"}, {86400000, "1天前"},
        {604800000, "1星期前"}, {2678399999, "1个月前"}, {2678400000, "很久"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtils::getSub(now - c.ago), c.text) << c.ago;
}

// The game day is UTC+8's whatever zone the device is in.
TEST_F(TimeUtilsTest, DayBoundariesAreMidnightInUtc8) {
    for (int offset : {0, 480, -300, 330, 840}) {
        rt::Clock::setLocalOffsetMinutes(offset);
        SCOPED_TRACE(offset);

        TimeUtils::setServerTime(utc8(2026, 3, 10, 23));
        EXPECT_EQ(TimeUtils::getTo(0), 3600000);
        EXPECT_EQ(TimeUtils::getTo(12), 13 * 3600000);
        EXPECT_EQ(TimeUtils::getTo(23.5), 1800000);

        // At the hour itself the answer is a full day, not 0, so a timer armed with it cannot fire
        // again at once.
        TimeUtils::setServerTime(utc8(2026, 3, 11, 0));
        EXPECT_EQ(TimeUtils::getTo(0), 86400000);

        // A moment late on one day has passed a midnight one second after it.
        const double lateMoment = utc8(2026, 3, 10, 23, 59, 59) / 1000;
        TimeUtils::setServerTime(utc8(2026, 3, 11, 0, 0, 1));
        EXPECT_TRUE(TimeUtils::isPass24(lateMoment));
        // An early moment is still today late in the evening.
        const double earlyMoment = utc8(2026, 3, 11, 0, 0, 1) / 1000;
        TimeUtils::setServerTime(utc8(2026, 3, 11, 23, 59));
        EXPECT_FALSE(TimeUtils::isPass24(earlyMoment));
        // More than a day ago is passed whatever the time of day.
        TimeUtils::setServerTime(utc8(2026, 3, 12, 0, 0, 2));
        EXPECT_TRUE(TimeUtils::isPass24(earlyMoment));
    }
}

TEST_F(TimeUtilsTest, IsPass24RoundsNowUpWithinItsSecond) {
    // Half a second before midnight is still the moment's own day; midnight itself already belongs
    // to the next.
    const double moment = utc8(2026, 3, 10, 23, 59, 59) / 1000;
    TimeUtils::setServerTime(moment * 1000 + 500);
    EXPECT_FALSE(TimeUtils::isPass24(moment));
    TimeUtils::setServerTime(moment * 1000 + 1000);
    EXPECT_TRUE(TimeUtils::isPass24(moment));
}

TEST_F(TimeUtilsTest, DaysFromTimeToTodayCountsFromTheMomentsMidnight) {
    TimeUtils::setServerTime(utc8(2026, 3, 11, 12));
    // From midnight on the 10th to noon on the 11th is 36 hours, or 1.5 days; counting from 06:00
    // would give 1.25.
    EXPECT_DOUBLE_EQ(TimeUtils::daysFromTimeToToday(utc8(2026, 3, 10, 6) / 1000), 1.5);
    EXPECT_DOUBLE_EQ(TimeUtils::daysFromTimeToToday(utc8(2026, 3, 11, 0) / 1000), 0.5);
}

// Before the first sync the clock is the client's uptime, a few seconds
// after 0; the next 18:00 is still less than a day away.
TEST_F(TimeUtilsTest, GetToStaysWithinADayOnAnUnsyncedClock) {
    // One second after the epoch is 08:00:01 in UTC+8, so hours 0 and 8 have gone by and roll over
    // to the next day, while 18:00 is 10 hours less one second away.
    TimeUtils::setServerTime(1000);
    for (double hour : {0.0, 8.0, 12.0, 18.0, 23.99}) {
        const double to = TimeUtils::getTo(hour);
        EXPECT_GT(to, 0) << hour;
        EXPECT_LE(to, 86400000) << hour;
    }
    EXPECT_EQ(TimeUtils::getTo(18), 10 * 3600000 - 1000);
}

}  // namespace
