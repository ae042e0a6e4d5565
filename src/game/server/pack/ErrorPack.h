#pragma once

#include <string_view>

namespace rt {
class ByteArray;
}

// Message 0: the server's error notices. Whatever the type, the notice is
// announced as RECV_EVENT followed by the type's decimal digits
// ("error_pack_recv1"), payload true; the body carries nothing the client
// reads. The system errors react to the two types below.
class ErrorPack {
public:
    static constexpr std::string_view RECV_EVENT = "error_pack_recv";

    // The account has logged in elsewhere.
    static constexpr int ERROR_OTHER_LOGIN = 1;
    // The server is going into maintenance.
    static constexpr int ERROR_MAINTAIN = 2;

    // Message 0 is never sent.
    static void sendData() {}

    static void recvData(int type, rt::ByteArray& payload);
};
