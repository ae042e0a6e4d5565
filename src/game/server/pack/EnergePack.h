#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1040: activity points. The server pushes the whole state (1) and
// changes (2); the client claims a box (3). Types 100 and 101 are the task
// and box tables in the versioned form, every other type JSON, announced as
// "pack_energe_recv" followed by the type.
class EnergePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_energe_recv";

    static constexpr int GET_DATA = 1;
    static constexpr int UPDATE = 2;
    static constexpr int GET_REWARD = 3;
    static constexpr int GET_TASK_TABLE = 100;
    static constexpr int GET_REW_TABLE = 101;

    static std::string eventOf(int type);
    static void getReward(int boxId);
    static void getTaskTable(const rt::ByteArray* version);
    static void getRewTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
