#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1016: the drop table "drop_table". Type 1 is its versioned fetch
// (the table reply form); type 2 pushes further rows as JSON. Announced as
// "pack_drop_recv" followed by the type.
class DropPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_drop_recv";

    static constexpr int GET_DROP_TABLE = 1;
    static constexpr int GET_OTHER_DROP_TABLE = 2;

    static std::string eventOf(int type);
    static void getTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
