#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
}

// Message 0: the server's error notices. Whatever the type, the notice is
// announced as RECV_EVENT followed by the type's decimal digits
// ("error_pack_recv1"), payload true; the body carries nothing the client
// reads. The system errors react to the two types below.
class ErrorPack {
public:
    static constexpr EventName RECV_EVENT = "error_pack_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    // The account has logged in elsewhere.
    static constexpr int ERROR_OTHER_LOGIN = 1;
    // The server is going into maintenance.
    static constexpr int ERROR_MAINTAIN = 2;

    // Message 0 is never sent.
    static void sendData() {}

    static void recvData(int type, rt::ByteArray& payload);
};
