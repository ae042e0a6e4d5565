#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1026: daily sign-in. The sign-in (1); the server pushes the
// sign-in state (2) and the cumulative prize list (3). Types 100 and 101 are
// the continuous-login and login-activity tables in the versioned form,
// every other type JSON, announced as "pack_login_reward_recv" followed by
// the type.
class LoginRewardPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_login_reward_recv";

    static constexpr int SIGN = 1;
    static constexpr int GET_INFO = 2;
    static constexpr int GET_CUMULATIVE_SIGNIN_TABLE = 3;
    static constexpr int GET_CONTINUOUS_TABLE = 100;
    static constexpr int GET_ACTIVITY_TABLE = 101;

    static std::string eventOf(int type);
    static void sign();
    static void getContinuousTable(const rt::ByteArray* version);
    static void getActivityTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};
