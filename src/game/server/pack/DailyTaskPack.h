#pragma once

#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// The codec of message 1008, the elder's daily tasks. Every payload is JSON
// text. The server pushes the state (type 1), the task table (2) and the
// reward table (5); the answer to an accept comes as type 3, and a refresh,
// a claim and a finish-now are answered by a new state message. Types 4 and
// 7 and anything unknown are dropped.
class DailyTaskPack {
public:
    static constexpr EventName DATA_EVENT = "pack_daily_task_data_recv";
    static constexpr EventName TABLE_EVENT = "pack_daily_task_table_recv";
    static constexpr EventName REWARD_EVENT = "pack_daily_task_reward_recv";
    static constexpr EventName COMPLETE_EVENT = "pack_daily_task_complete_recv";

    static constexpr int DATA = 1;
    static constexpr int TABLE = 2;
    static constexpr int ACCEPT = 3;
    static constexpr int REFRESH = 4;
    static constexpr int REWARD_TABLE = 5;
    static constexpr int GET_REWARD = 6;
    static constexpr int COMPLETE = 7;

    // Seat of the offer, 1 to 4.
    static void acceptTask(int id);
    static void f5Task(bool isTime);
    static void getReward();
    static void toComplete();

    static void recvData(int type, rt::ByteArray& payload);
};
