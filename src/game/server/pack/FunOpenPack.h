#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1035: the functions open for the role. Type 1 is every open id,
// type 2 the ids opened just now, both a JSON array of ids; the client sends
// nothing. Announced as "pack_fun_open_recv" followed by the type; a payload
// that does not decode is dropped.
class FunOpenPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_fun_open_recv";
    static constexpr int UPDATE_ALL = 1;
    static constexpr int UPDATE = 2;

    static std::string eventOf(int type);
    static void recvData(int type, rt::ByteArray& payload);
};
