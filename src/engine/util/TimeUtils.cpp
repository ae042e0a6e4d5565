#include "engine/util/TimeUtils.h"

#include <cmath>
#include <cstdint>

#include "runtime/loop/Clock.h"
#include "runtime/value/Conversions.h"

namespace {

constexpr double DAY_MS = 86400000;
constexpr double UTC8_MS = 28800000;
constexpr double DAY_S = 86400;
constexpr double UTC8_S = 28800;

// The runtime's int(): truncation toward zero, wrapping like ToInt32.
int32_t whole(double v) {
    return rt::numberToInt32(v);
}

// A modulo that stays in [0, m) for negative inputs too, so a time of day is
// a time of day even for a clock that has not met the server yet.
double dayPart(double v, double m) {
    double r = std::fmod(v, m);
    return r < 0 ? r + m : r;
}

struct Parts {
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
};

// Each part is cut before the next is taken from what is left; without days
// the hours may exceed 23.
Parts split(double t, bool withDays) {
    Parts p;
    if (withDays) {
        p.days = whole(t / 86400);
        t -= p.days * 86400.0;
    }
    p.hours = whole(t / 3600);
    t -= p.hours * 3600.0;
    p.minutes = whole(t / 60);
    t -= p.minutes * 60.0;
    p.seconds = whole(t);
    return p;
}

void appendTwoDigits(std::string& out, int32_t v) {
    if (v < 10) out += '0';
    out += std::to_string(v);
}

// A part that came out negative is left out with the colon after it.
void appendClockPart(std::string& out, int32_t v, bool colon) {
    if (v < 0) return;
    appendTwoDigits(out, v);
    if (colon) out += ':';
}

void appendUnit(std::string& out, int32_t v, const char* unit) {
    if (v <= 0) return;
    out += std::to_string(v);
    out += unit;
}

struct Ago {
    double below;
    const char* text;
};

constexpr Ago AGO[] = {
    {0, "刚刚"},
    {300000, "1分钟前"},
    {600000, "5分钟前"},
    {1800000, "10分钟前"},
    {3600000, "30分钟前"},
    {10800000, "1小时前"},
    {28800000, "3小时前"},
    {57600000, "8小时前"},
    {86400000, "16小时前"},
    {172800000, "1天前"},
    {259200000, "2天前"},
    {345600000, "3天前"},
    {432000000, "4天前"},
    {518400000, "5天前"},
    {604800000, "6天前"},
    {691200000, "1星期前"},
    {1296000000, "2星期前"},
    {2678400000, "1个月前"},
};

}  // namespace

double TimeUtils::counter() {
    return std::floor(rt::Clock::monotonicMs());
}

double TimeUtils::getTime() {
    return _serverTime + counter();
}

void TimeUtils::setServerTime(double serverTime) {
    _serverTime = serverTime - counter();
}

std::string TimeUtils::getTimeFormat(double t) {
    Parts p = split(t, false);
    std::string out;
    appendClockPart(out, p.hours, true);
    appendClockPart(out, p.minutes, true);
    appendClockPart(out, p.seconds, false);
    return out;
}

std::string TimeUtils::getTimeFormats(double t) {
    Parts p = split(t, false);
    std::string out;
    appendClockPart(out, p.hours, true);
    appendClockPart(out, p.minutes, false);
    return out;
}

std::string TimeUtils::getTimeFormatss(double t) {
    Parts p = split(t, false);
    std::string out;
    appendUnit(out, p.hours, "时");
    appendUnit(out, p.minutes, "分");
    appendUnit(out, p.seconds, "秒");
    return out;
}

std::string TimeUtils::getTimeStr(double t, int precision) {
    Parts p = split(t, true);
    std::string out;
    int written = 0;
    const std::pair<int32_t, const char*> larger[] = {{p.days, "天"}, {p.hours, "时"}, {p.minutes, "分"}};
    for (const auto& [v, unit] : larger) {
        if (v <= 0) continue;
        appendUnit(out, v, unit);
        if (++written == precision) return out;
    }
    if (p.seconds > 0) {
        appendUnit(out, p.seconds, "秒");
    } else if (written == 0) {
        out = "0秒";
    }
    return out;
}

std::string TimeUtils::getHourTimeStr(double t) {
    Parts p = split(t, false);
    std::string out;
    appendUnit(out, p.hours, "时");
    appendUnit(out, p.minutes, "分");
    return out;
}

std::string TimeUtils::getMinuteTimeStr(double t) {
    std::string out;
    appendUnit(out, whole(t / 60), "分钟");
    return out;
}

std::string TimeUtils::getTwoTime(double t) {
    int32_t days = whole(t / 86400);
    if (days >= 1) return std::to_string(days) + "天";
    return getTimeFormat(t);
}

std::string TimeUtils::getSub(double moment) {
    const double d = getTime() - moment;
    for (const Ago& a : AGO) {
        if (d < a.below) return a.text;
    }
    return "很久";
}

double TimeUtils::getTo(double hour) {
    return DAY_MS - dayPart(getTime() + UTC8_MS - hour * 3600000, DAY_MS);
}

bool TimeUtils::isPass24(double moment) {
    const double now = getTime() / 1000;
    if (now - moment > DAY_S) return true;
    // Now is rounded up so that a moment earlier in the same second never
    // looks as if it lay after now.
    return std::ceil(dayPart(now + UTC8_S, DAY_S)) < dayPart(moment + UTC8_S, DAY_S);
}

double TimeUtils::daysFromTimeToToday(double moment) {
    const double now = getTime() / 1000;
    return (now - moment + dayPart(moment + UTC8_S, DAY_S)) / DAY_S;
}
