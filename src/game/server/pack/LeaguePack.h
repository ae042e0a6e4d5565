#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1090: the guild. Requests found, apply, leave, disband, remove,
// accept and refuse, appoint, edit the notice, take the salary and fetch the
// lists and logs; the server pushes the own guild state (7), the member list
// (20), single members (26), members leaving (27), applications gone (21),
// the guild record (30) and the disbanding (3). Types 100 to 102 are the
// guild tables in the versioned form, every other type is JSON. Announced as
// "pack_league_recv" followed by the type; a payload that does not decode is
// dropped and logged.
class LeaguePack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_league_recv";

    static constexpr int CREATE_LEAGUE = 1;
    static constexpr int GET_LEAGUE_LIST = 2;
    static constexpr int DISBAND_LEAGUE = 3;
    static constexpr int APP_ADD_LEAGUE = 4;
    static constexpr int EXIT_LEAGUE = 5;
    static constexpr int KICK_OUT = 6;
    static constexpr int GET_LEAGUE = 7;
    static constexpr int AGREE_APPLY = 8;
    static constexpr int IGNORE_APPLY = 9;
    static constexpr int GET_MEMBER_LIST = 20;
    static constexpr int DEL_APPLY = 21;
    static constexpr int APPOINT = 22;
    static constexpr int EDIT = 23;
    static constexpr int GET_PAY = 24;
    static constexpr int LEAGUE_LOG = 25;
    static constexpr int GET_MEMBER = 26;
    static constexpr int OTHER_EXIT = 27;
    static constexpr int PRAY_MAKE = 28;
    static constexpr int SHANGXIANG_MAKE = 29;
    static constexpr int RECV_EDIT = 30;
    static constexpr int LOG = 31;
    static constexpr int MY_CAMP_LEAGUE = 32;
    static constexpr int LOG_ONE = 33;
    static constexpr int LEAGUE_TABLE = 100;
    static constexpr int LEAGUE_JOB_TABLE = 101;
    static constexpr int LEAGUE_MEMBER_TABLE = 102;
    static constexpr int PRAY_GET_DATA = 103;
    static constexpr int LEAGUE_FIGHT_LOG = 400;

    static std::string eventOf(int type);

    static void createLeague(std::string_view leagueName);
    static void sendGetLeague();
    static void disband();
    static void applyAddLeague(int leagueId);
    static void exit();
    static void kickOut(int uid);
    static void agreeApply(int uid);
    static void ignoreApply(int uid);
    static void sendGetMember();
    static void appoint(int uid, int positionLv);
    static void edit(std::string_view notice);
    static void getPay(int uid);
    static void getLeagueLog();
    static void sendGetMyCampLeague();
    static void sendLeagueFightLog();
    // An offering at the shrine: type 28 for a prayer (kind 1), 29 for
    // incense (kind 2), nothing for another kind.
    static void seedPray(int kind, int zitype);
    // The table fetches send the cached version, or no payload for null.
    static void getLeagueTable(const rt::ByteArray* version);
    static void getLeagueJobTable(const rt::ByteArray* version);
    static void getLeagueMemberTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
