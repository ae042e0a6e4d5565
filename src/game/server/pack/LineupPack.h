#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1006: the formations and the fighting party. Pushes bring one
// formation (1), all of them with the one in use (3), the team strength (5),
// the party's fight records (10) and the party's hit points (11); the requests
// choose the formation in use and send a formation's cells; type 2 fetches the
// formation table.
//
// Every frame is announced as RECV_EVENT followed by its type: type 2 with the
// table reply record, every other type with its parsed JSON. A payload that
// does not decode is dropped and logged.
class LineupPack {
public:
    static constexpr EventName RECV_EVENT = "pack_lineup_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int UPDATE_ALL_LINEUP = 1;
    static constexpr int GET_TABLE = 2;
    static constexpr int UPDATE_ALL = 3;
    static constexpr int USE = 4;
    static constexpr int TEAM_UPDATE = 5;
    static constexpr int UPDATE_LINEUP = 6;
    static constexpr int FIGHT_ROLE_BASE = 10;
    static constexpr int UPDATE_HP = 11;

    // Sends the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);
    static void useLineup(int serverId);
    // data is [serverId, cell 1, ..., cell 9].
    static void update(const rt::Value& data);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};
