#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1020: the world's regions. The client asks for the regions it is
// missing and for a teleport to a region owner; the server answers and also
// pushes single region records when a region changes.
//
// Replies are JSON announced as "pack_reg_recv" + type, except the region
// info table (type 100, the table reply form) and the region push (type 2),
// which is announced under the region it describes, so only that region's
// record hears it:
//
//     "pack_reg_recv_reg_from_xy" + regX + "," + regY   // "...-1,2" for (-1, 2)
//
// A push whose record carries no whole-number region is dropped.
class RegPack {
public:
    static constexpr EventName RECV_EVENT = "pack_reg_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);
    static constexpr EventName REG_FROM_XY_EVENT = "pack_reg_recv_reg_from_xy";
    // The record of one region: REG_FROM_XY_EVENT and "x,y".
    static std::string regFromXyEvent(int x, int y);

    static constexpr int GET_REG = 1;
    static constexpr int REG_UPDATE = 2;
    static constexpr int GET_MY_REG = 3;
    static constexpr int TP = 4;
    static constexpr int GET_REG_INFO_TABLE = 100;

    // list: [[regX, regY], ...].
    static void getRegFromXY(const rt::Value& list);
    // 0 travels to the shared home region.
    static void transport(int uid);
    static void getRegInfoTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};
