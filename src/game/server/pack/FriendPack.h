#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1015: friends and team mates. The server pushes the whole list,
// single entries, online changes and team shares; the client adds, deletes,
// searches, visits and collects. Type 10000 is the table
// "friend_point_table" in the versioned form. Announced as
// "pack_friend_recv" followed by the type; a payload that does not decode is
// dropped.
class FriendPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_friend_recv";

    static constexpr int UPDATE_ALL = 1;
    static constexpr int UPDATE_ONE = 2;
    static constexpr int UPDATE_ONLINE = 3;
    static constexpr int ADD_FRIEND = 10;
    static constexpr int DEL_FRIEND = 12;
    static constexpr int ADD_TEAM = 100;
    static constexpr int DEL_TEAM = 102;
    static constexpr int RANDOM_FRIEND = 1000;
    static constexpr int FIND_FRIEND = 1001;
    static constexpr int GOTO = 3000;
    static constexpr int UPDATE_SHARE = 4000;
    static constexpr int GET_SHARE = 4001;
    static constexpr int GET_TABLE = 10000;

    // Result codes of the add requests.
    static constexpr int ADD_SUCCESS = 0;
    static constexpr int TO_SUCCESS = 1;
    static constexpr int ERROR_NO_ROLE = 2;
    static constexpr int ERROR_SENDED = 3;
    static constexpr int ERROR_FRIENDED = 4;
    static constexpr int ERROR_FULL = 5;
    static constexpr int ERROR_TARGET_AFULL = 6;
    static constexpr int ERROR_NO_CAMP = 7;
    static constexpr int ERROR_NO_OPEN = 8;
    static constexpr int TEAM_ADD_SUCCESS = 10;
    static constexpr int TEAM_TO_SUCCESS = 11;
    static constexpr int ERROR_TEAM_SENDED = 13;
    static constexpr int ERROR_TEAMED = 14;
    static constexpr int ERROR_TEAM_FULL = 15;
    static constexpr int ERROR_TEAM_TARGET_FULL = 16;
    static constexpr int ERROR_NINE = 17;
    static constexpr int ERROR_TEN = 18;

    static std::string eventOf(int type);

    static void addFriendFromUid(int uid);
    static void delFriend(int uid);
    static void addTeamFromUid(int uid);
    static void delTeam(int uid);
    static void randomFriend();
    static void findFriend(std::string_view name);
    static void gotoFriend(int uid);
    static void getShare();
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
