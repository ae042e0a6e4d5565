#pragma once

#include <string>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1017: looking at another player. The request carries the uid; the
// reply [uid, fight role or 0, equipment records] is announced as
// "pack_look_recv" followed by the looked-at uid of its first element, not
// by the message type, so two looks at different players each hear their
// own. A reply that does not decode, or names no uid, is dropped.
class LookPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_look_recv";
    static constexpr int LOOK = 1;

    static std::string eventOf(int uid);

    static void look(int uid);
    static void recvData(int type, rt::ByteArray& payload);
};
