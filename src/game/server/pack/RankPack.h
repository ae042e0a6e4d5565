#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1029: the strength and practice rank lists, asked for without a
// payload and answered [[ranked player, ...], own place], and the daily hour
// at which the server refreshes them. Announced as "pack_rank_recv" followed
// by the type; a payload that does not decode is dropped.
class RankPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_rank_recv";

    static constexpr int PRACTICE = 1;
    static constexpr int STRENGTH = 2;
    static constexpr int GE = 3;
    static constexpr int NEXTUPDATETIME = 4;

    static std::string eventOf(int type);

    static void getPracticeRank();
    static void getStrengthRank();
    static void getGeRank();

    static void recvData(int type, rt::ByteArray& payload);
};
