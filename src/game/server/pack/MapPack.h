#pragma once

#include <string_view>

namespace rt {
class ByteArray;
}

// Message 1003: the fetch of the map table "map_table". Type 1 is a versioned
// static-table fetch whose reply, in the table reply form, is announced as
// "pack_world_map_recv1"; other reply types are dropped.
class MapPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_world_map_recv";
    static constexpr int GET_TABLE = 1;

    // Sends the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
