#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1039: the two fights that need no invitation, an attack on
// another camp's player in that player's home region (type 1) and a direct
// duel from the social menu (2). Requests carry a bare uid; replies are
// announced as "pack_att_main_recv" followed by the type, and the callers
// read nothing of them but their arrival.
class PvpPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_att_main_recv";
    static constexpr int ATT_MAIN = 1;
    static constexpr int PVP_1 = 2;

    static std::string eventOf(int type);
    static void attMain(int uid);
    static void pvp1(int uid);
    static void recvData(int type, rt::ByteArray& payload);
};
