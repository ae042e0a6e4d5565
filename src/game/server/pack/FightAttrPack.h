#pragma once

#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1011: the server's pushes of fight attributes. Type 1 carries the
// player's thirteen fight attributes, which the player record applies; every
// type is announced as RECV_EVENT with the type appended, whoever listens.
// The client sends nothing on this id.
class FightAttrPack {
public:
    static constexpr EventName RECV_EVENT = "pack_fight_attr_recv";

    static constexpr int UPDATE_ALL = 1;

    static void recvData(int type, rt::ByteArray& payload);
};
