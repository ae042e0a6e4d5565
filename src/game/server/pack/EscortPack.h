#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1093: the guild escort. The mission list (1), accepting a mission
// (2), turning a case (3), finishing at once (4) and asking what lies behind
// a case (9); the server pushes the run's progress, rewards and counts.
// Types 100 to 102 are the escort tables in the versioned form, every other
// type JSON, announced as "pack_escort_recv" followed by the type.
class EscortPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_escort_recv";

    static constexpr int RESCORT_FINISH = 0;
    static constexpr int UPDATE_ALL = 1;
    static constexpr int ACCEPT_UPDATE_ESCORT = 2;
    static constexpr int ESCORT_LANDMINE = 3;
    static constexpr int ESCORT_TOCOMPLETE = 4;
    static constexpr int ESCORT_FINISH_ROUTE_NUM = 6;
    static constexpr int SURPLUS_NUM = 7;
    static constexpr int ESCORT_CHANGED_REWARD_NUM = 8;
    static constexpr int ESCORT_CLICK_GET_LANDMINE = 9;
    static constexpr int ESCORT_CLICK_CHANGE_REWARD = 10;
    static constexpr int SURPLUS_NUM_OVER = 11;
    static constexpr int LOG_REWARD = 12;
    static constexpr int RECV_REWARD_TABLE = 100;
    static constexpr int RECV_LANDMINE_EVENT_TABLE = 101;
    static constexpr int RECV_CASE_DATA_TABLE = 102;

    static std::string eventOf(int type);
    static void getEscortMissionList();
    static void sendAcceptEscort(int escortId);
    static void getEscortTriggerLandime(int landmineId, int escortId);
    static void toComplete();
    static void getLandmineEvent(int data);
    static void getRewardTable(const rt::ByteArray* version);
    static void getLandmineEventTable(const rt::ByteArray* version);
    static void getCaseItemTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
