/*
 * Sets the clock from the server's time and runs daily timers on it. init sends the request, and
 * onServerTime sets the clock, raises OVER and arms the midnight, noon and 18 o'clock timers;
 * showBusiness arms the businessman's two when his window arrives. Each timer callback does its
 * work and then schedules itself again, so a chain goes on until it is removed. The armed flags
 * remember which chains exist, so that arming again first removes the old ones.
 */
#include "game/data/system/System.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/SellerData.h"
#include "game/server/pack/SystemPack.h"
#include "runtime/loop/Clock.h"

namespace {

constexpr double UTC8_MS = 8 * 3600000.0;

// Hour and minute of a moment (server seconds) on the game day.
struct DayTime {
    int hour = 0;
    int minute = 0;
};

// Adds eight hours and reads the result as UTC, which gives the UTC+8 time of day on any device:
// 3600 seconds is 9:00.
DayTime dayTimeOf(double seconds) {
    const rt::Calendar c = rt::Clock::utc(seconds * 1000 + UTC8_MS);
    return {c.hours, c.minutes};
}

std::string clockText(DayTime t) {
    std::string out = std::to_string(t.hour) + ":";
    // Only the minutes are padded, so nine hours and five minutes read "9:05".
    if (t.minute < 10) out += '0';
    out += std::to_string(t.minute);
    return out;
}

// Adding and removing both build the task here, so that they name a callback in the same way.
rt::Task task(void (*fun)()) {
    return rt::listener(fun);
}

}  // namespace

void System::init() {
    isShowBussinessMan = false;
    EventManager::addEventListener(SystemPack::RECV_SERVER_TIME_EVENT, rt::listener(&System::onServerTime));
    EventManager::addEventListener(SellerData::SHOW_BUSINESS, rt::listener(&System::showBusiness));
    SystemPack::getServerTime();
}

void System::reset() {
    for (void (*fun)() : {&System::onPass24, &System::onVit12, &System::onVit18, &System::showBusinessMan,
                          &System::hideBusinessMan})
        TimeManager::remove(task(fun));
    EventManager::removeEventListener(SystemPack::RECV_SERVER_TIME_EVENT,
                                      rt::listener(&System::onServerTime));
    EventManager::removeEventListener(SellerData::SHOW_BUSINESS, rt::listener(&System::showBusiness));
    isShowBussinessMan = false;
    beginTime = endTime = 0;
    beginStr.clear();
    endStr.clear();
    dailyArmed_ = vitArmed_ = businessArmed_ = false;
}

// The login goes on inside the dispatch of OVER, before the daily timers
// are armed here.
void System::onServerTime(const rt::Value& seconds) {
    // Handles one reply per init, which adds the listener again.
    EventManager::removeEventListener(SystemPack::RECV_SERVER_TIME_EVENT,
                                      rt::listener(&System::onServerTime));
    // The reply is in seconds and the clock in milliseconds. It must be set before OVER and before
    // scheduleAt, which counts from it.
    TimeUtils::setServerTime(seconds.toNumber() * 1000);
    EventManager::dispatchEvent(OVER, true);

    // Without the removal a second login would leave two chains, each renewing itself, and the
    // notice would go out twice a day.
    if (dailyArmed_) TimeManager::remove(task(&System::onPass24));
    dailyArmed_ = true;
    scheduleAt(&System::onPass24, 0);

    // Noon and 18 o'clock are armed together, so one flag covers both.
    if (vitArmed_) {
        TimeManager::remove(task(&System::onVit12));
        TimeManager::remove(task(&System::onVit18));
    }
    vitArmed_ = true;
    scheduleAt(&System::onVit12, 12);
    scheduleAt(&System::onVit18, 18);
}

// Each daily callback schedules itself for the same hour of the next day,
// counted from when it runs (up to one scheduler tick after the hour).
void System::scheduleAt(void (*fun)(), double hour) {
    // The due time is absolute: the present clock plus the wait until that hour, in milliseconds.
    // The hour may have a fraction.
    TimeManager::add(task(fun), TimeUtils::getTime() + TimeUtils::getTo(hour));
}

void System::onPass24() {
    SystemPack::pass24();
    scheduleAt(&System::onPass24, 0);
}

void System::onVit12() {
    AttrData::getVitBy12();
    scheduleAt(&System::onVit12, 12);
}

void System::onVit18() {
    AttrData::getVitBy18();
    scheduleAt(&System::onVit18, 18);
}

bool System::sellerWindow(double& arrival, double& departure) {
    const auto& window = SellerData::sellerTime;
    // Needs two finite entries; otherwise arrival and departure are left untouched.
    if (window.size() < 2 || !std::isfinite(window[0]) || !std::isfinite(window[1])) return false;
    arrival = window[0];
    departure = window[1];
    return true;
}

void System::showBusiness(const rt::Value&) {
    EventManager::removeEventListener(SellerData::SHOW_BUSINESS, rt::listener(&System::showBusiness));
    double arrival = 0;
    double departure = 0;
    const bool known = sellerWindow(arrival, departure);
    const double now = TimeUtils::getTime();
    // Both ends of the window count as in town. Testing known first keeps the two zeros from being
    // taken for a window.
    isShowBussinessMan = known && arrival * 1000 <= now && now <= departure * 1000;
    // Listeners already see the new isShowBussinessMan, but beginTime, endTime and their texts are
    // still the earlier ones. getBusinessTime reads the window itself and so does not depend on
    // them.
    EventManager::dispatchEvent(GET_SELLER_TIME, true);
    // Without a window there is nothing to arm; the timers of an earlier
    // window run on.
    if (!known) return;

    if (businessArmed_) {
        TimeManager::remove(task(&System::showBusinessMan));
        TimeManager::remove(task(&System::hideBusinessMan));
    }
    businessArmed_ = true;

    const DayTime begin = dayTimeOf(arrival);
    const DayTime end = dayTimeOf(departure);
    // 9:30 becomes 9.5, and seconds are dropped. The date is dropped too, so the timers repeat his
    // hours every day.
    beginTime = begin.hour + begin.minute / 60.0;
    endTime = end.hour + end.minute / 60.0;
    beginStr = clockText(begin);
    endStr = clockText(end);
    scheduleAt(&System::showBusinessMan, beginTime);
    scheduleAt(&System::hideBusinessMan, endTime);
}

std::array<std::string, 2> System::getBusinessTime() {
    double arrival = 0;
    double departure = 0;
    if (!sellerWindow(arrival, departure)) return {};
    return {clockText(dayTimeOf(arrival)), clockText(dayTimeOf(departure))};
}

void System::showBusinessMan() {
    isShowBussinessMan = true;
    // The texts are those showBusiness stored, matching the beginTime the timer runs on.
    ChatData::showSystemInfo(StringUtil::compose(LanguageConfig::markup(248), beginStr, "\u2014", endStr,
                                                 LanguageConfig::markup(249)));
    MyRegData::showOrHideBusinessMan(true);
    scheduleAt(&System::showBusinessMan, beginTime);
}

void System::hideBusinessMan() {
    isShowBussinessMan = false;
    MyRegData::showOrHideBusinessMan(false);
    scheduleAt(&System::hideBusinessMan, endTime);
}
