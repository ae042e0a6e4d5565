#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1031: the building and skill queues. Type 1 is the pushed state,
// [building rows, skill rows]; type 2 finishes a building queue (the request
// is its 1-based index as a bare number) and type 3 the skill queue (no
// body); their replies say how it was paid. Announced as "pack_queue_recv"
// followed by the type; a payload that does not decode is dropped.
class QueuePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_queue_recv";
    static constexpr int UPDATE = 1;
    static constexpr int BUILDING_CD = 2;
    static constexpr int SKILL_CD = 3;

    static std::string eventOf(int type);
    static void buildingCd(int index);
    static void skillCd();
    static void recvData(int type, rt::ByteArray& payload);
};
