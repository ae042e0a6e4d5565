#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1002: the four meridians' levels (all of them once per login, one
// meridian after each step), the step requests, and the table "acu_table"
// (type 100, the versioned table form). Announced as "pack_acu_recv"
// followed by the type; a payload that does not decode is dropped.
class AcuPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_acu_recv";

    static constexpr int UPDATE_ALL = 0;
    static constexpr int GANG = 1;
    static constexpr int FOOT = 2;
    static constexpr int HIDE = 3;
    static constexpr int MAGIC = 4;
    static constexpr int GET_TABLE = 100;

    static std::string eventOf(int type);

    static void sendData(int type);
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
