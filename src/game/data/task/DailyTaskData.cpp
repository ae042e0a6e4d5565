/*
 * Keeps the player's daily-task state and sends the requests that change it. init subscribes
 * onData, which checks each incoming state, stores it, announces it and passes on to TaskData. The
 * request methods register their wait for the reply before they send, and they change local data
 * such as the task row and the balance at once, without waiting for the answer. reset unsubscribes
 * and clears the state.
 */
#include "game/data/task/DailyTaskData.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/task/TaskData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/RecvEvent.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/DailyTaskPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int REFRESH_MSG = 45;
constexpr int RIGHT_NOW_MSG = 44;

void reportRmb(int msg, int cost) {
    QvConfig::dataStatistics->useRmb(LanguageConfig::getMsg(msg), 1, cost);
}

}  // namespace

void DailyTaskData::init() {
    hasFirstData = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(DailyTaskPack::DATA_EVENT, rt::listener(&DailyTaskData::onData));
}

void DailyTaskData::onData(const rt::Value& state) {
    if (!state.isArray() || state.size() < STATE_SIZE) {
        rt::log("data", "DailyTaskData dropped a state that is not 17 numbers");
        return;
    }
    // All 17 cells are checked before the first write, so a refused state leaves the previous one
    // whole.
    for (size_t i = 0; i < STATE_SIZE; ++i) {
        if (!state[i].isNumber()) {
            rt::log("data", "DailyTaskData dropped a state that is not 17 numbers");
            return;
        }
    }
    // The order matches the state's first 15 cells: cell 0 goes to currentId, cell 3 to task_1 and
    // cell 14 to quality_4.
    int* const fields[] = {&currentId,  &currentQuality, &currentNum, &task_1,     &isAccept_1,
                           &quality_1,  &task_2,         &isAccept_2, &quality_2,  &task_3,
                           &isAccept_3, &quality_3,      &task_4,     &isAccept_4, &quality_4};
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = state[i].toInt();
    lastTime = state[15].toNumber() * 1000;
    completeNum = state[16].toInt();
    // Sent only after all fields are written, so that listeners read the new state and not a mix.
    EventManager::dispatchEvent(UPDATE, true);
    TaskData::addDailyTaskToData(false, hasFirstData);
    // Entered only for the first accepted state after init, so init's addReceiveInitData is
    // answered once. The flag changes after addDailyTaskToData, which must still see false for
    // that first state.
    if (!hasFirstData) {
        hasFirstData = true;
        DataManager::receiveInitData("DailyTaskData");
    }
}

void DailyTaskData::acceptTask(int id, int tableId, std::function<void()> callBack) {
    ReplyWait::once(RecvEvent<DailyTaskPack::DATA_EVENT, DailyTaskPack::ACCEPT>::name,
                    [callBack = std::move(callBack)](const rt::Value&) {
                        if (callBack) callBack();
                    });
    EventManager::dispatchEvent(ADD, tableId);
    DailyTaskPack::acceptTask(id);
}

void DailyTaskData::updateTask(bool isTime, std::function<void()> callBack) {
    if (callBack) {
        ReplyWait::once(DailyTaskPack::DATA_EVENT,
                        [isTime, callBack = std::move(callBack)](const rt::Value&) {
                            if (!isTime) reportRmb(REFRESH_MSG, REFRESH_COST);
                            callBack();
                        });
    }
    if (!isTime) PlayerData::setRmb(PlayerData::rmb() - REFRESH_COST);
    DailyTaskPack::f5Task(isTime);
}

void DailyTaskData::takeDailyRowOut() {
    // The event carries the id, so it has to go out before currentId is cleared.
    EventManager::dispatchEvent(DEL, currentId);
    TaskData::delDailyTaskFromData(TaskData::Kind::DAILY);
    currentId = 0;
}

void DailyTaskData::sendGetReward(std::function<void(const rt::Value&)> callBack) {
    if (callBack) ReplyWait::once(DailyTaskPack::DATA_EVENT, std::move(callBack));
    takeDailyRowOut();
    DailyTaskPack::getReward();
}

void DailyTaskData::toComplete(std::function<void(const rt::Value&)> callBack) {
    // The wait is registered even without a callback, because the spending is reported only when
    // the reply arrives.
    ReplyWait::once(DailyTaskPack::DATA_EVENT, [callBack = std::move(callBack)](const rt::Value& state) {
        reportRmb(RIGHT_NOW_MSG, RIGHT_NOW_COST);
        if (callBack) callBack(state);
    });
    takeDailyRowOut();
    // Lowers the local balance before the reply: at a cost of 10, 100 becomes 90 immediately.
    PlayerData::setRmb(PlayerData::rmb() - RIGHT_NOW_COST);
    DailyTaskPack::toComplete();
}

void DailyTaskData::reset() {
    EventManager::removeEventListener(DailyTaskPack::DATA_EVENT, rt::listener(&DailyTaskData::onData));
    currentId = currentQuality = currentNum = 0;
    task_1 = task_2 = task_3 = task_4 = 0;
    isAccept_1 = isAccept_2 = isAccept_3 = isAccept_4 = 0;
    quality_1 = quality_2 = quality_3 = quality_4 = 0;
    lastTime = 0;
    completeNum = 0;
    REFRESH_COST = 2;
    RIGHT_NOW_COST = 10;
    hasFirstData = false;
}
