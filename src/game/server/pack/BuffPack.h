#pragma once

#include <string_view>

namespace rt {
class ByteArray;
}

// Message 1030, buffs: the fetch of "buff_table" (type 100, the table reply
// form) and the push of the player's buff drugs in effect (type 1, a JSON
// list of [itemId, type, time]). Every frame is announced as RECV_EVENT
// followed by its type; the fields are checked by the model that reads them.
class BuffPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_buff_recv";

    static constexpr int DRUG = 1;
    static constexpr int GET_TABLE = 100;

    // Sends the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
