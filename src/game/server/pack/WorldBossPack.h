#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1300: the world boss. Requests: a fight, the two revives, the two
// boosts (a bare 1 or 0) and the boost price table. Replies are JSON
// (positional arrays), except the table (100), which comes in the versioned
// table form; each is announced as "pack_boss_recv" followed by the type.
class WorldBossPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_boss_recv";

    static constexpr int FIGHT = 1;
    static constexpr int HP = 2;
    static constexpr int HARM = 3;
    static constexpr int INIT = 4;
    static constexpr int REVIVE = 5;
    static constexpr int FIRE_REVIVE = 6;
    static constexpr int REVIVE_TIME = 7;
    static constexpr int UP_MP = 8;
    static constexpr int UP_SKILL = 9;
    static constexpr int OVER = 10;
    static constexpr int FUNCTION_TABLE = 100;

    static std::string eventOf(int type);
    static void fight();
    static void revive();
    static void fireRevive();
    static void upMp(int type);
    static void upSkill(int type);
    static void getFunctionTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
