#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1019: instances. Runs fought fight by fight (1, 2), sweeps (7) and
// instant wins (11), the prize dice (5, 6), taking the pass drops (8),
// buying sweep points (10); the server pushes pass records (3), pass drops
// with the dice's faces (4), a sweep's loss (9) and the first data (101).
// Type 100 is the instance table in the versioned form, every other type
// JSON, announced as "pack_instance_recv" followed by the type.
class InstancePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_instance_recv";

    static constexpr int IN_INSTANCE = 1;
    static constexpr int NEXT_FIGHT = 2;
    static constexpr int PASS_INSTANCE = 3;
    static constexpr int PASS_DROP = 4;
    static constexpr int PRIZE_DICE = 5;
    static constexpr int GET_PRIZE = 6;
    static constexpr int AUTO_INSTANCE = 7;
    static constexpr int GET_DROP = 8;
    static constexpr int AUTO_INSTANCE_LOSE = 9;
    static constexpr int BUY_SWEEP_POINT = 10;
    static constexpr int WIN_INSTANCE = 11;
    static constexpr int GET_INSTANCE_TABLE = 100;
    static constexpr int GET_INSTANCE_DATA = 101;

    static std::string eventOf(int type);
    static void getTable(const rt::ByteArray* version);
    static void inInstance(int instanceId, int mode);
    static void nextFight();
    static void prizeDice();
    static void getPrize();
    static void autoInstance(int instanceId, int mode);
    static void getDrop();
    static void buySweepPoint(int point);
    static void winInstance(int instanceId, int mode);
    static void recvData(int type, rt::ByteArray& payload);
};
