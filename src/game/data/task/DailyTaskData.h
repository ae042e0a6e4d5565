#pragma once

#include <functional>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The client's mirror of the elder's daily tasks: four offers, one task in
// progress, and the number of tasks left today, all decided by the server
// (message 1008). The task in progress also stands in the common task list,
// which this model feeds through TaskData.
//
// Requests are answered by the next state message (matched by event name
// only). A claim and a finish-now clear currentId at once, and a paid
// refresh and a finish-now take their ingots off at once; the next state
// message replaces every field with the server's values.
class DailyTaskData {
public:
    static constexpr EventName UPDATE = "data_daily_task_update";
    static constexpr EventName ADD = "data_daily_task_add";
    static constexpr EventName DEL = "data_daily_task_del";
    // The free refresh falls due this long after lastTime.
    static constexpr double FREE_REFRESH_MS = 1800000;
    static constexpr size_t STATE_SIZE = 17;

    static inline int currentId = 0;
    static inline int currentQuality = 0;
    static inline int currentNum = 0;
    static inline int task_1 = 0, task_2 = 0, task_3 = 0, task_4 = 0;
    // 1 offered, 2 accepted (the task in progress), 3 done.
    static inline int isAccept_1 = 0, isAccept_2 = 0, isAccept_3 = 0, isAccept_4 = 0;
    static inline int quality_1 = 0, quality_2 = 0, quality_3 = 0, quality_4 = 0;
    // Server clock, ms.
    static inline double lastTime = 0;
    // Tasks the player may still take today.
    static inline int completeNum = 0;
    // Defaults, overwritten by the price table's rows 8 and 9.
    static inline int REFRESH_COST = 2;
    static inline int RIGHT_NOW_COST = 10;

    static void init();
    // id is the seat 1 to 4 of the offer, tableId its task.
    static void acceptTask(int id, int tableId, std::function<void()> callBack);
    static void updateTask(bool isTime, std::function<void()> callBack = nullptr);
    static void sendGetReward(std::function<void(const rt::Value&)> callBack = nullptr);
    static void toComplete(std::function<void(const rt::Value&)> callBack = nullptr);
    static bool isFinishAllTask() { return completeNum == 0; }

    // The state message's reader, also the hub listener.
    static void onData(const rt::Value& state);

    // Fields back to their defaults and the listener dropped; for tests.
    static void reset();

private:
    static void takeDailyRowOut();

    static inline bool hasFirstData = false;
};
