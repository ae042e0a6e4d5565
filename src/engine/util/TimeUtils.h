#pragma once

#include <string>

// The client's clock and the texts screens show for durations and moments.
//
// The clock follows the game server: until the server's time is known it
// reads the milliseconds since the client started; setServerTime then fixes
// the offset, and from there on the clock runs with the runtime's monotonic
// counter, so a later change of the device's clock or zone never shows. The
// game day turns over at midnight UTC+8 wherever the device is.
//
//     TimeManager::add(rt::listener(&Daily::turnOver), TimeUtils::getTime() + TimeUtils::getTo(0));
//     label->setText(TimeUtils::getTimeFormat(endSeconds - TimeUtils::getTime() / 1000));
//
// Durations are seconds (fractions allowed), moments are as each operation
// says. Nothing here fails: parts are cut with the runtime's ToInt32, so a
// number that is not finite reads as 0.
class TimeUtils {
public:
    // Milliseconds on the server clock.
    static double getTime();
    // Makes getTime return serverTime now and run on from there.
    static void setServerTime(double serverTime);

    // "01:02:05": hours, minutes and seconds with two digits at least.
    static std::string getTimeFormat(double t);
    // "01:02": hours and minutes.
    static std::string getTimeFormats(double t);
    // "1时2分5秒", parts that are zero left out.
    static std::string getTimeFormatss(double t);
    // "1天1时1分1秒", at most `precision` parts; "0秒" when nothing is left.
    static std::string getTimeStr(double t, int precision = 4);
    // "1时2分"; "" below a minute.
    static std::string getHourTimeStr(double t);
    // "2分钟"; "" below a minute.
    static std::string getMinuteTimeStr(double t);
    // "1天" from a day on, else getTimeFormat.
    static std::string getTwoTime(double t);
    // How long ago a moment (ms on the server clock) was: "刚刚", "5分钟前", ...
    static std::string getSub(double moment);

    // Milliseconds from now until the next time the UTC+8 clock shows `hour`;
    // a full day, never 0, at that very moment.
    static double getTo(double hour);
    // Whether a game-day midnight lies between the moment (server seconds)
    // and now.
    static bool isPass24(double moment);
    // Days, with fraction, from the midnight that began the moment's game day
    // (moment in server seconds) up to now.
    static double daysFromTimeToToday(double moment);

private:
    // Whole milliseconds since the client started.
    static double counter();

    static inline double _serverTime = 0;
};
