#pragma once

#include <string_view>

namespace rt {
class ByteArray;
}

// Message 1102: the training dummy of the world. Type 2 fetches the dummy's
// card ([icon id, description, name]); type 1 starts a fight with it, which
// arrives as a fight start. Replies are JSON, announced as
// "pack_building_fight_recv" + type.
class BuildingFightPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_building_fight_recv";

    static constexpr int ATK = 1;
    static constexpr int NPC = 2;

    static void getTable();
    static void atk();

    static void recvData(int type, rt::ByteArray& payload);
};
