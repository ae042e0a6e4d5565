#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1014: fight starts, dice throws, round reports, the end of a
// fight's playback, the real-time fight between two players and the static
// table "fight_table". Every incoming type but the table (100) is the JSON
// text of one value, announced as "pack_fight_recv" followed by the type;
// text that is not JSON is dropped and logged. The fight model checks the
// records themselves when it reads them.
class FightPack {
public:
    static constexpr EventName RECV_EVENT = "pack_fight_recv";
    // Named for the table's event, which is never dispatched.
    static constexpr std::string_view RECV_TABLE_EVENT = "pack_fight_tabele_recv";

    static constexpr int IN_DUNGEON = 1;
    static constexpr int FIGHT_START = 2;
    static constexpr int FIGHT_END = 3;
    static constexpr int FIGHT_START_PVP = 4;
    static constexpr int DICE = 10;
    static constexpr int REPORT = 11;
    static constexpr int FIGHT_START_PV_GOD = 12;
    static constexpr int GET_TABLE = 100;
    static constexpr int REAL_FIGHT_REQUEST = 101;
    static constexpr int REAL_FIGHT_START = 102;
    static constexpr int REAL_PROGRESS = 103;
    static constexpr int REAL_LOAD_TIME_OUT = 105;

    static std::string eventOf(int type);

    // 0 for a normal throw, 1 to 6 for the face chosen with an any-dice.
    static void dice(int diceId = 0);
    // A guild-war guardian animal: its fight id, animal type and war side.
    static void startPvGod(int fightId, int type, int fightState);
    static void startPveFight(int fightId);
    static void startPvpFight(int uid);
    // Sent when the playback of a fight ends, normally or forced.
    static void viewFightEnd();
    // The cached version bytes, or none.
    static void getTable(const rt::ByteArray* version);
    // The player's own loading progress in percent.
    static void progress(int num);
    static void fightStart(int uid);

    static void recvData(int type, rt::ByteArray& payload);
};
