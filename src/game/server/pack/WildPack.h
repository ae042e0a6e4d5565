#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1021: wild monsters and treasure boxes standing in the world, by
// their world position. Every reply is JSON, announced as "pack_wild_recv" +
// type with the result code first; the callers show what the code means.
class WildPack {
public:
    static constexpr EventName RECV_EVENT = "pack_wild_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int ATT = 1;
    static constexpr int OPEN_BOX = 2;
    static constexpr int ATT_RECV = 3;
    static constexpr int OPEN_MATE_EQUIP_BOX = 4;

    static void attWild(double x, double y);
    static void openBox(double x, double y);
    // The region owner's uid is the caller's; the server knows the box by
    // its place, so only the place is sent.
    static void openMateEquBox(double x, double y, int uid);

    static void recvData(int type, rt::ByteArray& payload);
};
