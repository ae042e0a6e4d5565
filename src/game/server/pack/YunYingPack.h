#pragma once

#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// The operations statistics of message 4: payments, levels, VIP roles, role
// structure and survival, online state over a period, for one platform and
// server (0 for all). The server answers them only on a connection that
// signed in with `login` under a statistics account; the game client never
// sends them, and frames of this id are decoded and dropped.
class YunYingPack {
public:
    static constexpr EventName RECV_EVENT = "yun_ying_pack_recv";

    static constexpr int GET_PAY_INFO = 1;
    static constexpr int GET_REG_NUM = 2;
    static constexpr int GET_LV_INFO = 3;
    static constexpr int GET_VIP_INFO = 4;
    static constexpr int ADD_IP = 5;
    static constexpr int GET_USER_STRUCT = 6;
    static constexpr int GET_USER_SURVIVE = 7;
    static constexpr int GET_ONLINE_STATE = 8;
    static constexpr int LOGIN = 100;

    // time1 and time2 bound the period, in the server's units.
    static void getPayInfo(double time1, double time2, int platform, int serverId = 0);
    static void getLvInfo(double time1, double time2, int platform, int serverId = 0);
    static void getVipInfo(double time1, double time2, int platform, int serverId = 0);
    static void addIp(std::string_view ip);
    static void getUserStruct(double time1, double time2, int platform, int serverId = 0);
    static void getUserSurvive(double time1, double time2, int platform, int serverId = 0);
    static void getOnlineState(double time1, double time2, int platform, int serverId = 0);
    static void login(std::string_view name, std::string_view pass);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void sendPeriod(int type, double time1, double time2, int platform, int serverId);
    static void send(int type, const rt::Value& data);
};
