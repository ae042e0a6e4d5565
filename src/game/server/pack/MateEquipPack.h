#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1202: partner equipment. Pushes bring the login list (1) and one
// whole piece (13); the requests wear, take off, sell, merge, take a piece out
// of the temporary area, strengthen and clear the shared strengthen
// cool-down; two types fetch the partner-equipment tables.
//
// Every frame is announced as RECV_EVENT followed by its type: the table types
// with the table reply record, every other type with its parsed JSON. A payload
// that does not decode is dropped and logged.
class MateEquipPack {
public:
    static constexpr EventName RECV_EVENT = "pack_mate_equip_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int RETURN_LOGIN_MATE_DATA = 1;
    static constexpr int CLICK_UNFIX_BTN = 4;
    static constexpr int CLICK_FIX_BTN = 6;
    static constexpr int CLICK_SELL_BTN = 7;
    static constexpr int MATE_EQU_EATER = 9;
    static constexpr int GET_MATE_EQU_OF_TEMP = 10;
    static constexpr int MATE_EQU_STRENGTHEN = 11;
    static constexpr int CLEAR_CD = 12;
    static constexpr int GET_MATE_EQU = 13;
    static constexpr int MATE_EQUIP_TABLE = 100;
    static constexpr int MATE_EQUIP_ADD_TABLE = 101;

    static void clickUnfixBtn(int serverId);
    static void clickfixBtn(int mateId, int serverId);
    static void clickSellBtn(int serverId, std::string_view state);
    // victims is the list of the victims' server ids.
    static void mateEquEater(int serverId, const rt::Value& victims);
    static void getMateEquOfTemp(int serverId);
    static void mateEquStrengthen(int serverId);
    static void clearCD();
    // The table fetches send the cached version, or no payload for null.
    static void getEquipTable(const rt::ByteArray* version);
    static void getEquipAddTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};
