#pragma once

#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1009: the arena. The full state (1), a challenge by team rank
// (2), the rank prize claim (3), the top 20 (4) and clearing the cool-down
// (6); the server pushes that a rank prize waits (5, no body), the last
// fight's prizes (7) and the recorded fight (10). Each reply has an event of
// its own; 6 and 7 go out as "pack_team_rank_recv" followed by the type.
// Bodies are JSON; one that does not decode is dropped and logged.
class ArenaPack : public IPack {
public:
    static constexpr int GET_ALL = 1;
    static constexpr int FIGHT = 2;
    static constexpr int GET_REWARD = 3;
    static constexpr int GET_20 = 4;
    static constexpr int CAN_REWARD = 5;
    static constexpr int DEL_CD = 6;
    static constexpr int FIGHT_RESULT = 7;
    static constexpr int FIGHT_REPORT = 10;

    static constexpr EventName RECV_EVENT = "pack_team_rank_recv";
    static constexpr EventName RECV_ALL_EVENT = "pack_team_rank_all_recv";
    static constexpr std::string_view RECV_FIGHT_EVENT = "pack_team_rank_fight_recv";
    static constexpr EventName RECV_GET_REWARD_EVENT = "pack_team_rank_get_reward_recv";
    static constexpr EventName RECV_GET_20_EVENT = "pack_team_rank_get_20_recv";
    static constexpr EventName RECV_CAN_REWARD_EVENT = "pack_team_rank_can_reward_recv";
    static constexpr EventName RECV_FIGHT_REPORT_EVENT = "pack_team_rank_fight_report_recv";

    static std::string eventOf(int type);
    static void getAll();
    static void fight(int rank);
    static void sendGetReward();
    static void sendGet20();
    static void delCD();
    static void recvData(int type, rt::ByteArray& payload);
};
