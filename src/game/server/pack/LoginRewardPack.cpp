#include "game/server/pack/LoginRewardPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string LoginRewardPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LoginRewardPack::sign() {
    ServerManager::send(PackConfig::LOGIN_REWARD, SIGN);
}

void LoginRewardPack::getContinuousTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LOGIN_REWARD, GET_CONTINUOUS_TABLE, version);
}

void LoginRewardPack::getActivityTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LOGIN_REWARD, GET_ACTIVITY_TABLE, version);
}

void LoginRewardPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_CONTINUOUS_TABLE, GET_ACTIVITY_TABLE})) {
        rt::log("pack", "LoginRewardPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
