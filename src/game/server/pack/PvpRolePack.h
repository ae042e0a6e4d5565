#pragma once

#include <string_view>

// Message 1203: real-time duel invitations. So far only the busy flag, which
// the player record reports; the invitations and their replies come with the
// duel screens.
// stand-in: subsystem 18 (PvP and activities)
class PvpRolePack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_pvprole_recv";

    static constexpr int INVITE = 1;
    static constexpr int IS_AGREE = 2;
    static constexpr int DEL = 3;
    static constexpr int FLAG = 4;
    static constexpr int END = 5;
    static constexpr int WIN = 6;

    // Tells the server the player's busy flag; no answer is awaited.
    static void updateFlag(int flag);
};
