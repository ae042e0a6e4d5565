#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1094: achievements. The server pushes the open targets with their
// progress (1), new targets (4), the reached flag (5) and single progress
// changes (6); the client asks for the finished list (2) and claims (3).
// Types 100 and 101 are "achieve_table" and the link table in the versioned
// form; every other type is JSON. Announced as "pack_achieve_recv" followed
// by the type; a payload that does not decode is dropped and logged.
class AchievePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_achieve_recv";

    static constexpr int RECV_TARGET_LIST = 1;
    static constexpr int RECV_TARGET_OVER_LIST = 2;
    static constexpr int RECV_TARGET_GET_REWARD = 3;
    static constexpr int RECV_TARGET_GET_NEW_TARGET = 4;
    static constexpr int RECV_TARGET_IS_COMPLETE_TARGET = 5;
    static constexpr int RECV_TARGET_UPDATE_ONE = 6;
    static constexpr int RECV_TARGET_TABLE = 100;
    static constexpr int RECV_LINK_TABLE = 101;

    static std::string eventOf(int type);

    static void getTargetList();
    static void getTargetOverList();
    static void getTargetGetReward(int id);
    // The table fetches send the cached version, or no payload for null.
    static void getTargetTable(const rt::ByteArray* version);
    static void getLinkTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
