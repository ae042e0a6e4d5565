#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1095: the guild's buildings and guardian animals, and the
// workshops' types 11, 12 and 102. The three tables (buildings 100, animals
// 101, workshops 102) come in the versioned form; every other type is JSON.
// Announced as "pack_league_building_recv" followed by the type.
class LeagueBuildingPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_league_building_recv";

    static constexpr int LEAGUE_BUILDING_INFO = 1;
    static constexpr int TAME_ANIMAL = 2;
    static constexpr int LEAGUE_BUILDING_LEVEL_UP = 3;
    static constexpr int FEED_ANIMAL = 4;
    static constexpr int TREAT_ANIMAL = 5;
    static constexpr int UPDATE_ANIMAL = 6;
    static constexpr int UPDATE_BUILDING = 7;
    static constexpr int INIT_FEED_TREAT_NUM = 8;
    static constexpr int UPDATE_ANIMAL_FIGHT = 9;
    static constexpr int LEAGUE_FIGHT = 10;
    static constexpr int GIVE_UP_MINE = 11;
    static constexpr int MINE_LOG_DATA = 12;
    static constexpr int LEAGUE_FIGHT_ONE = 13;
    static constexpr int BUILDING_TABLE = 100;
    static constexpr int ANIMAL_TABLE = 101;
    static constexpr int WORKSHOP_TABLE = 102;

    static std::string eventOf(int type);
    static void getBuildingTable(const rt::ByteArray* version);
    static void getAnimalTable(const rt::ByteArray* version);
    static void getLeagueMinealTable(const rt::ByteArray* version);
    // Gives up the workshop plot at index (1 to 5) of the workshop list.
    static void seedGiveUpMine(int index);
    static void sendLeagueBuildingUp(int type);
    static void sendTameAnimal(int type);
    static void sendFeedAnimal(int guardId, int itemId);
    static void sendTreatAnimal(int guardId, int itemId);
    static void recvData(int type, rt::ByteArray& payload);
};
