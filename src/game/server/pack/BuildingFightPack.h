#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1102: the training dummy of the world. Type 2 fetches the dummy's
// card ([icon id, description, name]); type 1 starts a fight with it, which
// arrives as a fight start. Replies are JSON, announced as
// "pack_building_fight_recv" + type.
class BuildingFightPack {
public:
    static constexpr EventName RECV_EVENT = "pack_building_fight_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int ATK = 1;
    static constexpr int NPC = 2;

    static void getTable();
    static void atk();

    static void recvData(int type, rt::ByteArray& payload);
};
