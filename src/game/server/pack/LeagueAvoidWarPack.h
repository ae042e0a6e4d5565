#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1104: the guild's avoid-war protection. Buying (2) and cancelling
// (3) are bare requests answered with [code]; the new end time comes with
// the own guild's record. Replies are JSON, announced as
// "pack_league_avoid_war_recv" followed by the type.
class LeagueAvoidWarPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_league_avoid_war_recv";

    static constexpr int AVOID_APPLY = 1;
    static constexpr int AVOID_SURE = 2;
    static constexpr int AVOID_OVER = 3;
    static constexpr int CAN_APPEARE = 4;

    static std::string eventOf(int type);
    static void sendAvoidApply();
    static void sendAvoidSure();
    static void sendAvoidOver();
    static void recvData(int type, rt::ByteArray& payload);
};
