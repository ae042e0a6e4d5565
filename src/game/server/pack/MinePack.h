#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1023: the mines the player holds, attacks, guards, give-ups and the
// silver they yield, with the mine and main-hall tables (types 1 and 10, the
// versioned table form). A mine is named by the uid of the owner of the
// region it stands in. Announced as "pack_mine_recv" followed by the type; a
// payload that does not decode is dropped.
class MinePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_mine_recv";

    static constexpr int GET_TABLE = 1;
    static constexpr int ATT = 2;
    static constexpr int GUARD = 3;
    static constexpr int GET_MY_MINE = 4;
    static constexpr int LEVY = 5;
    static constexpr int GOTO_MINE = 6;
    static constexpr int DEL_MINE = 7;
    static constexpr int BY_ATT = 8;
    static constexpr int GET_MAIN_BULDING_TABLE = 10;
    static constexpr int GET_MESSAGE_TO_LEVY_MINE = 11;
    static constexpr int GET_MAIN_PRIZE = 12;
    static constexpr int ATT_MAIN_WIN_PRIZE = 13;

    static std::string eventOf(int type);

    static void getTable(const rt::ByteArray* version);
    static void getMainBuildingTable(const rt::ByteArray* version);
    static void attMine(int uid);
    static void setGuard(int mineUid, int guardUid);
    static void levy(int uid);
    static void gotoMine(int uid);
    static void delMine(int uid);
    static void getMinePrize();

    static void recvData(int type, rt::ByteArray& payload);
};
