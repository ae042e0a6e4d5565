#pragma once

#include <string_view>

namespace rt {
class ByteArray;
}

// stand-in: subsystem 10 (bag)
// Message 1007, the items. So far the gem table's fetch (type 11), whose
// reply is in the table reply form; every other type is announced as JSON.
// Replies are announced as RECV_EVENT + type. The bag replaces this with the
// whole codec.
class ItemPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_item_data_recv";
    static constexpr int GET_GEM_LV_UP_TABLE = 11;

    // Sends the cached version, or no payload for null.
    static void getGemLvUpTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
