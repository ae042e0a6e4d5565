#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1003: the fetch of the map table "map_table". Type 1 is a versioned
// static-table fetch whose reply, in the table reply form, is announced as
// "pack_world_map_recv1"; other reply types are dropped.
class MapPack {
public:
    static constexpr EventName RECV_EVENT = "pack_world_map_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);
    static constexpr int GET_TABLE = 1;

    // Sends the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
