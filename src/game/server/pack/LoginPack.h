#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

namespace rt {
class ByteArray;
}

// Message 3: the login road, on the list server and then on the game server.
// Every payload is JSON text both ways; each incoming frame is announced as
// RECV_EVENT followed by its type's decimal digits ("pack_login_recv9") with
// the parsed value, whether or not anyone waits for it. The codec keeps no
// state and matches nothing: the login model registers a one-shot listener
// for the reply event and then sends. Only the password change listens for
// its own answer.
//
// Requests without a payload (the notice, the server list, leaving the
// queue) are the bare header. Passwords and session values travel in the
// payloads as the servers expect them and are never logged here.
class LoginPack {
public:
    static constexpr EventName RECV_EVENT = "pack_login_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int LOGIN_TYPE = 1;
    // The old list-server types; their work goes through the 1000 range and
    // they are neither sent nor awaited.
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

    // Game-login refusal reasons.
    static constexpr int ERROR_NAME_PASS = 1;
    static constexpr int ERROR_KICK_ACCOUNT = 10;
    // Registration answers.
    static constexpr int REG_SUCCESS = 0;
    static constexpr int ERROR_HAVE_USER_NAME = 1;

    // List server.
    static void getServerPost();
    static void connectListServer(std::string_view name, std::string_view pass);
    static void platformLogin(std::string_view platformUid, std::string_view sessionId);
    static void getServerList();
    static void reg(std::string_view name, std::string_view pass);
    static void checkName(std::string_view name);
    // Listens once for the 1007 answer, which it hands on as
    // "update_data_password_back", and then sends [name, pass, truepass].
    static void updatePass(std::string_view name, std::string_view pass, std::string_view truepass);
    // Stops waiting for the 1007 answer (the model gave up on it).
    static void cancelUpdatePass();

    // Game server. random is JSON null when no account login happened in
    // this process, else the list server's value as text.
    static void login(int32_t uid, const rt::Value& random);
    static void loginSelectOver(uint32_t uid, std::string_view name, std::string_view pass, int random);
    static void seedQueueUp();
    // 3/9 [str]: the player's text travels as a JSON string, so no character
    // of it can change the message's form.
    static void sendBugInfo(std::string_view str);
    static void sendData() {}

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void onUpdatePass(const rt::Value& answer);
};
