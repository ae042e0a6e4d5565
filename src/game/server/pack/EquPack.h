#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1001: the player's equipment. Pushes bring the login list (1), one
// whole piece (100), the day's wash count (20) and the wash table (15); the
// requests wear, take off, strengthen, wash, gild, inlay and open sockets, and
// four of them fetch the equipment tables.
//
// Every frame is announced as RECV_EVENT followed by its type, with the parsed
// JSON (an array or a bare number) or, for the table types, the table reply
// record. The three washes are all answered on type 5, so a wait for any wash
// listens there. A payload that does not decode is dropped and logged; the
// fields are checked by the model or table that takes them.
class EquPack {
public:
    static constexpr EventName RECV_EVENT = "pack_equ_data_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int RECV_DATA = 1;
    static constexpr int WEAR = 2;
    static constexpr int UNLOAD = 3;
    static constexpr int INLAY = 4;
    static constexpr int SUCCINCT = 5;
    static constexpr int RMB_SUCCINCT = 50;
    static constexpr int BIG_RMB_SUCCINCT = 51;
    static constexpr int SUCCINCT_TRUE = 6;
    static constexpr int UN_GEM = 7;
    static constexpr int OPEN_SOCKET = 8;
    static constexpr int QUALITY_UP = 9;
    static constexpr int ADD = 10;
    static constexpr int GET_EUQ_TABLE = 11;
    static constexpr int GET_ADD_TABLE = 12;
    static constexpr int GET_MAKE_TABLE = 13;
    static constexpr int GET_QUALITY_UP_TABLE = 14;
    static constexpr int GET_SUCCINCT_TABLEE = 15;
    static constexpr int EUQ_WASH_NUM = 20;
    static constexpr int INLAY_UP_VALUE = 24;
    static constexpr int INLAY_DOWN_VALUE = 25;
    static constexpr int UPDATE_ONE = 100;
    static constexpr int GET_EQU = 200;
    static constexpr int ADD_TIME = 1001;
    static constexpr int SUCCINCT_TRUE_TIME = 1002;

    static void wear(int serverId);
    static void unload(int serverId);
    static void getEqu(int serverId);
    static void equAdd(int serverId);
    static void addTime();
    static void succinct(int serverId, const rt::Value& locks);
    static void rmbSuccinct(int serverId, const rt::Value& locks);
    static void bigRmbSuccinct(int serverId);
    static void delWashCd();
    static void succinctTrue(int serverId);
    static void inlayUpValue(int gemId, int serverId);
    static void inlayDownValue(int gemId, int serverId);
    static void inlay(int gemId, int serverId);
    static void unGem(int gemId, int serverId);
    static void openSocket(int serverId);
    static void qualityUp(int serverId);
    // The table fetches send the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);
    static void getAddTable(const rt::ByteArray* version);
    static void getMakeTable(const rt::ByteArray* version);
    static void getQualityUptable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};
