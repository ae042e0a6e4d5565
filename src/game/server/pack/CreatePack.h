#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1018: role creation on the game server. Every payload is JSON text
// both ways; each incoming frame is announced as RECV_EVENT followed by its
// type's decimal digits ("pack_create_recv1") with the parsed value. Like
// the login codec it keeps no state: the login model listens once for the
// reply event and then sends.
class CreatePack {
public:
    static constexpr EventName RECV_EVENT = "pack_create_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int CREATE_TYPE = 1;
    static constexpr int RANDOM_NAME_TYPE = 2;

    // 1018/1 [name, gangId, sex]; answered [code, uid] (0 created, 1 name in
    // use, 2 illegal characters).
    static void create(std::string_view name, int gangId, int sex);
    // 1018/2 with the bare sex number (0 or 1) as the payload, not an array;
    // answered [name].
    static void getRandomName(int sex);

    static void recvData(int type, rt::ByteArray& payload);
};
