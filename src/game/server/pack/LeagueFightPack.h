#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1103: the guild war. The client sends only the challenge (2, the
// target guild id); the server pushes the own guild's war state (1), the end
// of a battlefield fight whose other side went offline (3), the war's end
// (4), the battlefield's people counts (5) and each battlefield fight's
// outcome (6). Every payload is JSON, announced as "pack_league_fight_recv"
// followed by the type; one that does not decode is dropped and logged.
class LeagueFightPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_league_fight_recv";

    static constexpr int FIGHT_STATE = 1;
    static constexpr int CHALLENGE = 2;
    static constexpr int ONE_FIGHT_OVER = 3;
    static constexpr int LEAGUE_FIGHT_OVER = 4;
    static constexpr int LEAGUE_FIGHT_PEOPLE_NUM = 5;
    static constexpr int FIGHT_REPORT = 6;

    static std::string eventOf(int type);
    static void sendChallenge(int leagueId);
    static void recvData(int type, rt::ByteArray& payload);
};
