#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1203: duel invitations between players, and the busy flag by
// which the server knows whether a player can be invited. Requests are
// positional JSON arrays; replies are announced as "pack_pvprole_recv"
// followed by the type.
class PvpRolePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_pvprole_recv";

    static constexpr int INVITE = 1;
    static constexpr int IS_AGREE = 2;
    static constexpr int DEL = 3;
    static constexpr int FLAG = 4;
    static constexpr int END = 5;
    static constexpr int WIN = 6;

    static std::string eventOf(int type);
    // RECV_EVENT and a suffix of the model's (PvpRoleData::RIGHTFRAME).
    static std::string eventOf(std::string_view suffix);
    static void pvp(int uid);
    // flag 1 accepts, 0 refuses the invitation of uid.
    static void isAgree(int uid, int flag);
    static void del(int uid);
    // Tells the server the player's busy flag; no answer is awaited.
    static void updateFlag(int flag);
    static void end(int uid);
    static void recvData(int type, rt::ByteArray& payload);
};
