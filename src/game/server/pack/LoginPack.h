#pragma once

#include <string_view>

namespace rt {
class ByteArray;
}

// Message 3: the login road, on the list server and then on the game server.
// Every payload is JSON text both ways; each incoming frame is announced as
// RECV_EVENT followed by its type's decimal digits ("pack_login_recv9") with
// the parsed value, whether or not anyone waits for it. The codec keeps no
// state: the login model registers a one-shot listener and then sends.
//
// So far it sends only the bug report; the other requests of the road come
// with the login screens, under the type numbers below.
// stand-in: subsystem 5 (login)
class LoginPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_login_recv";

    static constexpr int LOGIN_TYPE = 1;
    static constexpr int REG_TYPE = 2;
    static constexpr int CHECK_NAME = 3;
    static constexpr int LOGIN_PLATFORM_TYPE = 5;
    static constexpr int LOGIN_SELECT_OVER = 6;
    static constexpr int QUEUE_UP = 7;
    static constexpr int UPDATE_PASS = 8;
    static constexpr int SEND_BUG_INFO = 9;
    static constexpr int LOGIN_BACK_TYPE = 11;
    static constexpr int GET_SERVER_LIST = 1000;
    static constexpr int GET_SERVER_DATA = 1001;
    static constexpr int LOGIN_TO_SERVER = 1002;
    static constexpr int LOGIN_PLATFORM_TYPE_NEW = 1003;
    static constexpr int REG_TYPE_NEW = 1005;
    static constexpr int CHECK_NAME_NEW = 1006;
    static constexpr int UPDATE_PASS_NEW = 1007;

    // 3/9 [str]: the player's text travels as a JSON string, so no character
    // of it can change the message's form.
    static void sendBugInfo(std::string_view str);
    static void sendData() {}

    static void recvData(int type, rt::ByteArray& payload);
};
