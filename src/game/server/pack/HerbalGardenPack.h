#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1025: the herb garden. The server pushes the own garden's state
// (type 1) after every change; the requests plant, reap, steal, help, water,
// hire and promote the farmer, pick the tree, finish at once and fetch the
// log and the friends' gardens, each with an empty body or one bare number;
// types 1000 and 1001 are the garden and farmer tables in the versioned
// form. Announced as "pack_herbal_garden_recv" followed by the type; a
// payload that does not decode is dropped.
class HerbalGardenPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_herbal_garden_recv";

    static constexpr int UPDATE_INFO = 1;
    static constexpr int FARM = 2;
    static constexpr int PICK_FARM = 3;
    static constexpr int STEAL = 4;
    static constexpr int FARM_HELP = 5;
    static constexpr int TREE_HELP = 6;
    static constexpr int BUY_FARMER = 7;
    static constexpr int FARMER_UP = 8;
    static constexpr int PICK_TREE = 9;
    static constexpr int FARM_TO_COMPLETE = 10;
    static constexpr int FARM_LOG = 11;
    static constexpr int GET_ALL_FRIEND_INFO = 100;
    static constexpr int GET_FRIEND_INFO = 101;
    static constexpr int GET_TABLE = 1000;
    static constexpr int GET_FARMER_TABLE = 1001;

    static std::string eventOf(int type);

    // A request of type with an empty body.
    static void send(int type);
    // A request of type whose body is one bare number.
    static void send(int type, int value);
    static void getTable(const rt::ByteArray* version);
    static void getFarmerTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
