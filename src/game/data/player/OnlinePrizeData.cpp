/*
 * Keeps the prize state from five kinds of server push and answers from it what can be claimed
 * now. Each push handler checks the form of its message, stores it and counts towards the start-up
 * report; a malformed push changes nothing and is not counted. Claims register a one-time wait and
 * then send the request, and the claimed lists change only through the pushes. The isEnable checks
 * combine those lists with the prize tables and the server clock, so their answers can change with
 * time alone.
 */
#include "game/data/player/OnlinePrizeData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DayOnlinePrizeTable.h"
#include "game/data/table/LvPrizeTable.h"
#include "game/data/table/TimePrizeTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/OnlinePrizePack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Clock.h"

namespace {

constexpr int INIT_MESSAGES = 5;
constexpr double HOUR_MS = 3600000;
constexpr double DAY_MS = 24 * HOUR_MS;
// The price of the next year-gift pack by the packs taken today.
constexpr int OVER_YEAR_PRICES[] = {0, 5, 10, 20, 30};

void listen(int type, void (*handler)(const rt::Value&)) {
    EventManager::addEventListener(OnlinePrizePack::eventOf(type), rt::listener(handler));
}

// The ids of a claimed list; anything else in it is left out.
bool readIds(const rt::Value& ids, std::vector<int>& out, std::string_view what) {
    // A message that is not a list leaves the earlier ids standing, which is why the clearing
    // comes after this check.
    if (!ids.isArray()) {
        rt::log("data", "OnlinePrizeData dropped " + std::string(what) + ": not a list");
        return false;
    }
    out.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].isNumber()) out.push_back(ids[i].toInt());
    }
    return true;
}

bool contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

std::string monthDay(double seconds) {
    // The calendar takes milliseconds, while the server's period is in seconds.
    const rt::Calendar local = rt::Clock::local(seconds * 1000);
    return std::to_string(local.month) + LanguageConfig::getMsg(99994) + std::to_string(local.day) +
           LanguageConfig::getMsg(99993);
}

}  // namespace

void OnlinePrizeData::init() {
    initNum = 0;
    isInit = false;
    // Without opening times getCountDown gives 0, so times from an earlier login are not counted
    // down.
    ONLINE_TIME.clear();
    DataManager::addReceiveInitData();
    listen(OnlinePrizePack::UPDATE, &OnlinePrizeData::onUpdate);
    listen(OnlinePrizePack::TIME_PRIZE_UPDATE, &OnlinePrizeData::onTimePrize);
    listen(OnlinePrizePack::DAY_ONLINE_PRIZE_UPDATE, &OnlinePrizeData::onDayOnlinePrize);
    listen(OnlinePrizePack::OVER_YEAR_PRIZE, &OnlinePrizeData::onOverYear);
    listen(OnlinePrizePack::OVER_YEAR_PRIZE_TIME, &OnlinePrizeData::onOverYearTime);
}

void OnlinePrizeData::countInit() {
    // Pushes go on arriving after start-up; this keeps them from reporting to the barrier a second
    // time.
    if (isInit) return;
    if (++initNum >= INIT_MESSAGES) {
        isInit = true;
        DataManager::receiveInitData("OnlinePrizeData");
    }
}

// Counts all three steps from the present moment: at second 1000 they open at 1300, 1600 and 1900.
// It runs at each state push and after each claim, so once step 1 is claimed, step 2 opens 600
// seconds after that reply.
void OnlinePrizeData::setOnlineTime() {
    const double t = std::floor(TimeUtils::getTime() / 1000);
    ONLINE_TIME = {t + 300, t + 600, t + 900};
}

void OnlinePrizeData::onUpdate(const rt::Value& state) {
    if (!state.isArray() || state.size() < 2 || !state[0].isNumber() || !state[1].isNumber()) {
        rt::log("data", "OnlinePrizeData dropped message 1032 type 3: not two numbers");
        return;
    }
    currPrizeId = state[0].toInt();
    cumulativeOnlineTime = state[1].toInt();
    setOnlineTime();
    countInit();
    EventManager::dispatchEvent(UPDATE, true);
}

void OnlinePrizeData::onTimePrize(const rt::Value& ids) {
    if (!readIds(ids, timePrizeData, "message 1032 type 4")) return;
    countInit();
    EventManager::dispatchEvent(TIME_PRIZE_UPDATE, true);
}

void OnlinePrizeData::onDayOnlinePrize(const rt::Value& ids) {
    if (!readIds(ids, dayOnlinePrizeData, "message 1032 type 2")) return;
    countInit();
    EventManager::dispatchEvent(DAY_ONLINE_PRIZE_UPDATE, true);
}

// Unlike the ladder and the two claimed lists, the year gift announces no event of its own;
// buyOverYearPrize's callBack tells the asker that a push has come.
void OnlinePrizeData::onOverYear(const rt::Value& state) {
    if (!state.isArray()) {
        rt::log("data", "OnlinePrizeData dropped message 1032 type 1000: not a list");
        return;
    }
    overYearPrizeData = state;
    countInit();
}

void OnlinePrizeData::onOverYearTime(const rt::Value& period) {
    if (!period.isArray()) {
        rt::log("data", "OnlinePrizeData dropped message 1032 type 1001: not a list");
        return;
    }
    overYearPrizeTimeData = period;
    countInit();
}

void OnlinePrizeData::getPrize(std::function<void(const rt::Value& reply)> callBack) {
    ReplyWait::once(OnlinePrizePack::eventOf(OnlinePrizePack::GET_PRIZE),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        // The callback runs before the step moves on, so it still reads the step
                        // just claimed in currPrizeId. Then 1 becomes 2, 2 becomes 3, and 3
                        // becomes 0.
                        if (callBack) callBack(reply);
                        currPrizeId = currPrizeId + 1 > 3 ? 0 : currPrizeId + 1;
                        setOnlineTime();
                        EventManager::dispatchEvent(UPDATE, true);
                    });
    OnlinePrizePack::getPrize();
}

int OnlinePrizeData::getCountDown() {
    // Also 0 when the ladder is finished or no state has come, so look at currPrizeId before
    // reading 0 as claimable. With step 2 opening at 1600 and the clock at 1450 the result is 150.
    if (currPrizeId < 1 || currPrizeId > 3 || ONLINE_TIME.size() < 3) return 0;
    return static_cast<int>(ONLINE_TIME[currPrizeId - 1] - std::floor(TimeUtils::getTime() / 1000));
}

void OnlinePrizeData::getTimePrize(int id, std::function<void()> callBack) {
    // The claim is answered by the same message that onTimePrize reads, so the next push of the
    // claimed list ends the wait.
    ReplyWait::once(OnlinePrizePack::eventOf(OnlinePrizePack::TIME_PRIZE_UPDATE),
                    [callBack = std::move(callBack)](const rt::Value&) {
                        if (callBack) callBack();
                    });
    OnlinePrizePack::getTimePrize(id);
}

void OnlinePrizeData::getDayOnlinePrize(int id, std::function<void()> callBack) {
    ReplyWait::once(OnlinePrizePack::eventOf(OnlinePrizePack::DAY_ONLINE_PRIZE_UPDATE),
                    [callBack = std::move(callBack)](const rt::Value&) {
                        if (callBack) callBack();
                    });
    OnlinePrizePack::getDayOnlinePrize(id);
}

// The window is laid on the current UTC date and moved 8 hours earlier, so
// before 08:00 UTC+8 it is the previous UTC+8 day's window.
std::optional<std::string> OnlinePrizeData::getTimePrizeErrorInfo(const TimePrizeTableVO& row) {
    const double now = TimeUtils::getTime();
    const double utcDate = std::floor(now / DAY_MS) * DAY_MS;
    // For a row from 12 to 14 the window starts at 04:00 UTC, which is 12:00 in UTC+8, and ends at
    // 06:00 UTC. Both ends count as inside.
    const double start = utcDate + (row.startTime - 8) * HOUR_MS;
    const double end = utcDate + (row.endTime - 8) * HOUR_MS;
    if (now >= start && now <= end) return std::nullopt;
    return LanguageConfig::getMsg(200) + std::to_string(row.startTime) + ":00-" +
           std::to_string(row.endTime) + ":00" + LanguageConfig::getMsg(201);
}

double OnlinePrizeData::getCumulativeOnlineTime() {
    // The stored seconds stop at login, so the time since then is added: 600 seconds before and a
    // login 100 seconds ago give 700000.
    return cumulativeOnlineTime * 1000.0 + TimeUtils::getTime() - PlayerData::loginTime() * 1000;
}

void OnlinePrizeData::buyOverYearPrize(std::function<void()> callBack) {
    ReplyWait::once(OnlinePrizePack::eventOf(OnlinePrizePack::OVER_YEAR_PRIZE),
                    [callBack = std::move(callBack)](const rt::Value&) {
                        if (callBack) callBack();
                    });
    OnlinePrizePack::buyOverYearPrize();
}

int OnlinePrizeData::overYearTaken() {
    // An empty list, as before the first push, counts as no pack taken.
    return overYearPrizeData.isArray() && overYearPrizeData.size() > 0 ? overYearPrizeData[0].toInt() : 0;
}

bool OnlinePrizeData::checkOverYearPrize() {
    return overYearTaken() == 0;
}

int OnlinePrizeData::getNeedMoney() {
    const int taken = overYearTaken();
    // The bound keeps the index inside the price list, so MAX_OVER_YEAR must not exceed its
    // length. Two packs taken give 10; five give 0, which here means nothing left to buy and not a
    // free pack.
    return taken >= 0 && taken < MAX_OVER_YEAR ? OVER_YEAR_PRICES[taken] : 0;
}

std::string OnlinePrizeData::getOverYearTime() {
    const rt::Value& p = overYearPrizeTimeData;
    // A missing start or end is read as 0 and so shows the date of the epoch.
    const double start = p.isArray() && p.size() > 0 ? p[0].toNumber() : 0;
    const double end = p.isArray() && p.size() > 1 ? p[1].toNumber() : 0;
    return monthDay(start) + " " + LanguageConfig::getMsg(99992) + " " + monthDay(end);
}

bool OnlinePrizeData::isEnableGetTimePrize() {
    return std::any_of(TimePrizeTable::data.begin(), TimePrizeTable::data.end(), [](const auto& row) {
        // An empty refusal means that the window is open now.
        return !contains(timePrizeData, row->id) && !getTimePrizeErrorInfo(*row);
    });
}

bool OnlinePrizeData::isEnableGetDayOnlinePrize() {
    // The tables' totalTime is in seconds, so the milliseconds are brought down first.
    const double online = getCumulativeOnlineTime() / 1000;
    return std::any_of(DayOnlinePrizeTable::data.begin(), DayOnlinePrizeTable::data.end(),
                       [online](const auto& row) {
                           return online >= row->totalTime && !contains(dayOnlinePrizeData, row->id);
                       });
}

bool OnlinePrizeData::isEnableGetLvPrize() {
    return std::any_of(LvPrizeTable::data.begin(), LvPrizeTable::data.end(), [](const auto& row) {
        // Claimed level prizes are matched by level, not by row id as in the two checks above.
        return !contains(AttrData::lvPrizeData, row->lv) && !AttrData::getErrorInfo(*row);
    });
}

bool OnlinePrizeData::isEnableGetPrize() {
    // The ladder step and the year gift are not part of this answer; a caller that wants them must
    // ask getCountDown and checkOverYearPrize.
    return isEnableGetTimePrize() || isEnableGetDayOnlinePrize() || isEnableGetLvPrize();
}
