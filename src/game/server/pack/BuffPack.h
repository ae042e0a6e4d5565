#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1030: the buff table "buff_table" (type 100, the table reply form)
// and pushes of the player's buff drugs (type 1, JSON [[itemId, type, time],
// ...]). Announced as "pack_buff_recv" followed by the type.
class BuffPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_buff_recv";

    static constexpr int GET_TABLE = 100;
    static constexpr int DRUG = 1;

    static std::string eventOf(int type);
    static void getTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
