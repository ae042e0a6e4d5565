/*
 * Each pushed state record is unpacked into the static fields, then announced to the screens
 * through UPDATE and to the common task list through TaskData. Requests register a one-time wait
 * before they are sent. A refresh, a claim and a finish-now wait on the same event that feeds
 * onData, so the next state record ends the wait whatever caused it. init has to run before the
 * first record, because it adds the listeners and enters the login barrier that the first accepted
 * record releases.
 */
#include "game/data/league/LeagueDailyTaskData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/data/task/TaskData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/RecvEvent.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueDailyTaskPack.h"
#include "runtime/io/Log.h"

namespace {

using Pack = LeagueDailyTaskPack;

constexpr int RIGHT_NOW_MSG = 176;
constexpr int REFRESH_MSG = 177;

// Without a statistics object the spending goes unreported and the caller carries on.
void reportRmb(int msg, int cost) {
    if (auto* statistics = QvConfig::dataStatistics.get())
        statistics->useRmb(LanguageConfig::getMsg(msg), 1, cost);
}

// Checks the whole record before a field is written, so one bad entry can't leave a half-updated
// state. A longer record passes and its extra entries are ignored.
bool isState(const rt::Value& state) {
    if (!state.isArray() || state.size() < LeagueDailyTaskData::STATE_SIZE) return false;
    for (size_t i = 0; i < LeagueDailyTaskData::STATE_SIZE; ++i) {
        if (!state[i].isNumber()) return false;
    }
    return true;
}

}  // namespace

void LeagueDailyTaskData::init() {
    hasFirstData = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(Pack::DATA_EVENT, rt::listener(&LeagueDailyTaskData::onData));
    EventManager::addEventListener(LeagueData::LEAGUE_DISAPPEAR, rt::listener(&LeagueDailyTaskData::del));
}

void LeagueDailyTaskData::onData(const rt::Value& state) {
    if (!isState(state)) {
        rt::log("data", "LeagueDailyTaskData dropped a state that is not 17 numbers");
        return;
    }
    // The order here is the order of the record's entries: state[4] lands in isAccept_1 and
    // state[13] in isAccept_4. Moving a name shifts the meaning of those after it.
    int* const fields[] = {&currentId,  &currentQuality, &currentNum, &task_1,     &isAccept_1,
                           &quality_1,  &task_2,         &isAccept_2, &quality_2,  &task_3,
                           &isAccept_3, &quality_3,      &task_4,     &isAccept_4, &quality_4};
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = state[i].toInt();
    // Read as a double because the product outgrows an int: 1700000000 s becomes 1700000000000 ms.
    lastTime = state[15].toNumber() * 1000;
    completeNum = state[16].toInt();
    EventManager::dispatchEvent(UPDATE, true);
    // The first record of a login lists the task silently; later ones let
    // the task model announce the change and a reached goal.
    TaskData::addDailyTaskToData(true, hasFirstData);
    // The flag is set only after addDailyTaskToData has read it, otherwise the first record would
    // be announced like a later one.
    if (!hasFirstData) {
        hasFirstData = true;
        DataManager::receiveInitData("LeagueDailyTaskData");
    }
}

// Only the id is zeroed; the other fields, the four offers among them, keep their values until the
// next record.
void LeagueDailyTaskData::del(const rt::Value&) {
    TaskData::delDailyTaskFromData(TaskData::Kind::LEAGUE);
    currentId = 0;
}

void LeagueDailyTaskData::acceptTask(int id, int tableId, std::function<void()> callBack) {
    ReplyWait::once(RecvEvent<Pack::DATA_EVENT, Pack::ACCEPT_TASK>::name,
                    [callBack = std::move(callBack)](const rt::Value&) {
                        if (callBack) callBack();
                    });
    // Goes out with the table id when the request is made, before the server has answered.
    EventManager::dispatchEvent(ADD_TASK, tableId);
    Pack::acceptTask(id);
}

// A paid refresh is reported at its price; the free one spends nothing.
void LeagueDailyTaskData::updateTask(bool isTime, std::function<void()> callBack) {
    if (callBack) {
        ReplyWait::once(Pack::DATA_EVENT, [isTime, callBack = std::move(callBack)](const rt::Value&) {
            if (!isTime) reportRmb(REFRESH_MSG, REFRESH_COST);
            callBack();
        });
    }
    Pack::f5Task(isTime);
}

void LeagueDailyTaskData::takeRowOut() {
    // The event must precede del(), which zeroes currentId: with task 12 in progress listeners get
    // 12, in the other order they would get 0.
    EventManager::dispatchEvent(DEL_DATA, currentId);
    del();
}

void LeagueDailyTaskData::sendGetReward(std::function<void(const rt::Value&)> callBack) {
    if (callBack) ReplyWait::once(Pack::DATA_EVENT, std::move(callBack));
    takeRowOut();
    Pack::getReward();
}

void LeagueDailyTaskData::toComplete(std::function<void(const rt::Value&)> callBack) {
    ReplyWait::once(Pack::DATA_EVENT, [callBack = std::move(callBack)](const rt::Value& state) {
        // The price is read when the record arrives, not when the request was made.
        reportRmb(RIGHT_NOW_MSG, RIGHT_NOW_COST);
        if (callBack) callBack(state);
    });
    takeRowOut();
    Pack::toComplete();
}

bool LeagueDailyTaskData::isFinishAllTask() {
    // An allowance of 5 with 5 done leaves 0 and counts as finished; so does 6 done, which leaves
    // -1.
    return VipTable::allowance(&VipTableVO::leagueTaskNum, VipData::lv) - completeNum <= 0;
}

std::shared_ptr<LeagueDailyTaskTableVO> LeagueDailyTaskData::getTableVO(int id) {
    return LeagueDailyTaskTable::getTableVO(id);
}

void LeagueDailyTaskData::reset() {
    EventManager::removeEventListener(Pack::DATA_EVENT, rt::listener(&LeagueDailyTaskData::onData));
    EventManager::removeEventListener(LeagueData::LEAGUE_DISAPPEAR, rt::listener(&LeagueDailyTaskData::del));
    currentId = currentQuality = currentNum = 0;
    task_1 = task_2 = task_3 = task_4 = 0;
    isAccept_1 = isAccept_2 = isAccept_3 = isAccept_4 = 0;
    quality_1 = quality_2 = quality_3 = quality_4 = 0;
    lastTime = 0;
    completeNum = 0;
    // Both prices repeat the initial values in the header and have to change together with them.
    REFRESH_COST = 2;
    RIGHT_NOW_COST = 10;
    hasFirstData = false;
}
