#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/league/LeagueDailyTaskTableVO.h"
#include "runtime/value/Value.h"

// The client's mirror of the guild daily tasks: four offers the server drew,
// one task in progress, and how many were done today (message 1091). The
// task in progress also stands in the common task list, which this model
// feeds through TaskData.
//
// No reply carries a result code: requests are answered by the next state
// record (an accept by its own reply first), matched by event name only. A
// claim and a finish-now take the task out of the lists at once; unlike the
// elder's tasks nothing is deducted here, the ingots follow the player
// record.
class LeagueDailyTaskData {
public:
    static constexpr EventName UPDATE = "data_league_daily_task_update";
    static constexpr EventName ADD_TASK = "data_league_daily_task_add";
    static constexpr EventName DEL_DATA = "data_league_daily_task_del";
    static constexpr size_t STATE_SIZE = 17;

    static inline int currentId = 0;
    static inline int currentQuality = 0;
    static inline int currentNum = 0;
    static inline int task_1 = 0, task_2 = 0, task_3 = 0, task_4 = 0;
    // 1 offered, 2 accepted, 3 finished.
    static inline int isAccept_1 = 0, isAccept_2 = 0, isAccept_3 = 0, isAccept_4 = 0;
    static inline int quality_1 = 0, quality_2 = 0, quality_3 = 0, quality_4 = 0;
    // Milliseconds on the server clock from which the free refresh's wait runs.
    static inline double lastTime = 0;
    static inline int completeNum = 0;
    // Ingot prices; the price table overwrites them.
    static inline int REFRESH_COST = 2;
    static inline int RIGHT_NOW_COST = 10;

    static void init();
    static void del(const rt::Value& = rt::Value());
    static void acceptTask(int id, int tableId, std::function<void()> callBack);
    static void updateTask(bool isTime, std::function<void()> callBack = nullptr);
    static void sendGetReward(std::function<void(const rt::Value&)> callBack = nullptr);
    static void toComplete(std::function<void(const rt::Value&)> callBack = nullptr);
    // The day's allowance, the VIP field leagueTaskNum, is used up.
    static bool isFinishAllTask();
    static std::shared_ptr<LeagueDailyTaskTableVO> getTableVO(int id);

    // Forgets the state and the listeners, as a new process would; for tests.
    static void reset();

private:
    static void onData(const rt::Value& state);
    static void takeRowOut();

    static inline bool hasFirstData = false;
};
