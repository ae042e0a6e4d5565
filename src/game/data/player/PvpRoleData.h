#pragma once

#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

// The duel invitation in play, as the server's replies to message 1203 set
// it: an incoming one (code 4: [4, inviter uid, name, camp, start seconds,
// seconds to answer]) or the player's own pending one (code 3), and the
// steps after an accepted duel's fight. Every refusal is a toast.
//
// An incoming invitation that nobody answers is withdrawn here at its expiry
// (message 1203 type 3), whether or not its notice was ever tapped.
class PvpRoleData {
public:
    static constexpr std::string_view RIGHTFRAME = "rightframe";
    // The duel's fight is to end at once; payload: the result (1: won).
    static constexpr EventName FIGHT_AUTO_OVER = "pvp_role_fight_auto_over";
    // The duel's fight layer is to close.
    static constexpr EventName FIGHT_CLOSE = "pvp_role_fight_close";

    // Empty when there is none.
    static inline rt::Value data = rt::Value::array();

    static void init();
    // Seconds left to answer the incoming invitation at the server time now;
    // 0 without one.
    static double secondsLeft();
    // The inviter's uid (or the invited player's for an own invitation); 0
    // without a record.
    static int uid();
    static void clear();
    // Withdraws the incoming invitation and forgets it.
    static void delPvp();
    // The player's answer to the incoming invitation (1 accept, 0 refuse);
    // an answered invitation no longer expires.
    static void answer(int flag);

private:
    static void inviteData(const rt::Value& reply);
    static void isAgreeData(const rt::Value& reply);
    static void winData(const rt::Value& reply);
    static void onDuelOver(const rt::Value&);
};
