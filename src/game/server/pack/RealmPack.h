#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1037: the realm's step request and the realm levels the server
// pushes after login and after each step, and the table "realm_table" (type
// 100, the versioned table form). Announced as "pack_realm_recv" followed by
// the type; a payload that does not decode is dropped.
class RealmPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_realm_recv";

    static constexpr int REALM_ADD = 2;
    static constexpr int GET_TABLE = 100;

    static std::string eventOf(int type);

    static void lvUp();
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
