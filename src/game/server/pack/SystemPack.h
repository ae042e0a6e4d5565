#pragma once

#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 1: the clock request and the day-turnover notice. The server
// answers the clock request with its time in seconds since 1970 (UTC), which
// is announced as RECV_SERVER_TIME_EVENT with that number; the notices get
// no answer, and every other reply is dropped.
class SystemPack {
public:
    static constexpr EventName RECV_SERVER_TIME_EVENT = "pack_system_server_time_recv";
    // Declared for the codec family's naming; nothing is announced under it.
    static constexpr std::string_view RECV_EVENT = "pack_system_recv";

    static constexpr int SERVER_TIME = 1;
    static constexpr int PASS_24 = 2;
    static constexpr int PASS_7 = 3;

    static void getServerTime();
    static void pass24();
    static void pass7();
    // The generic send of a codec; message 1 has nothing else to send.
    static void sendData() {}

    static void recvData(int type, rt::ByteArray& payload);
};
