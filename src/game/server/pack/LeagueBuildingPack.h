#pragma once

#include <string>
#include <string_view>

#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1095: the guild's buildings and guardian animals. So far the
// three tables it carries in the versioned form (buildings 100, animals 101,
// workshops 102); every other type is JSON. Announced as
// "pack_league_building_recv" followed by the type.
class LeagueBuildingPack : public IPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_league_building_recv";

    static constexpr int BUILDING_TABLE = 100;
    static constexpr int ANIMAL_TABLE = 101;
    static constexpr int WORKSHOP_TABLE = 102;

    static std::string eventOf(int type);
    static void getBuildingTable(const rt::ByteArray* version);
    static void getAnimalTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
