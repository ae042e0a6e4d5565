#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// The codec of message 1013, the player's main tasks. Every reply is
// announced as "pack_task_recv" followed by its type with the parsed
// payload: type 100 (the task table) in the table reply form, every other
// type as JSON. A task record is [tableId, state, currentNum_1,
// currentNum_2, currentNum_3].
class TaskPack {
public:
    static constexpr EventName RECV_EVENT = "pack_task_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    // [task records, completed ids], once after login.
    static constexpr int RECV_DATA = 1;
    // One task record: a task was added or changed.
    static constexpr int RECV_UPDATE = 2;
    static constexpr int GET_REWARD = 3;
    static constexpr int COMPLETE_TASK = 4;
    // A removal is finished; the payload is not read.
    static constexpr int DEL_TASK_OVER = 5;
    // [task id, ...]: remove this task.
    static constexpr int DEL_TASK = 6;
    static constexpr int CLIENT_TYPE = 7;
    static constexpr int RECV_TABLE = 100;

    // Claims the reward of a task.
    static void sendReward(int tableId);
    // Completes a task whose goal a script fulfilled.
    static void completeTask(int tableId);
    // Counts a client-side action.
    static void clientType(int typeId, int num);
    // Sends the cached table version, or no payload for null.
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
