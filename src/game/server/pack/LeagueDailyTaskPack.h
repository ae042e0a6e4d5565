#pragma once

#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// The codec of message 1091, the guild daily tasks. Every payload is JSON
// text and none carries a result code: the server pushes the state (type 1),
// the task table (2) and the reward table (5); an accept is answered as
// type 3, and a refresh, a claim and a finish-now by the next state. The
// completion (6) is announced unread; anything else is dropped.
class LeagueDailyTaskPack : public IPack {
public:
    static constexpr EventName DATA_EVENT = "pack_league_daily_task_data_recv";
    static constexpr EventName TABLE_EVENT = "pack_league_daily_task_table_recv";
    static constexpr EventName REWARD_EVENT = "pack_league_daily_task_reward_recv";
    static constexpr EventName COMPLETE_EVENT = "pack_league_daily_task_complete_recv";

    static constexpr int UPDATE_ALL = 1;
    static constexpr int TABLE = 2;
    static constexpr int ACCEPT_TASK = 3;
    static constexpr int F5 = 4;
    static constexpr int REWARD_TABLE = 5;
    static constexpr int TASK_COMPLETE = 6;
    static constexpr int TO_COMPLETE = 7;

    // Seat of the offer, 1 to 4.
    static void acceptTask(int id);
    static void f5Task(bool isTime);
    static void getReward();
    static void toComplete();

    static void recvData(int type, rt::ByteArray& payload);
};
