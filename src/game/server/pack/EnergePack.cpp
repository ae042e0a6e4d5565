/*
 * Claims activity boxes and fetches the two versioned tables, then leaves it to the shared
 * dispatcher to decode and announce what comes back.
 */
#include "game/server/pack/EnergePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string EnergePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void EnergePack::getReward(int boxId) {
    // The id is the whole payload: box 3 goes out as 3, not [3].
    ServerManager::send(PackConfig::ENERGE, GET_REWARD, PackUtil::dataToJsonByte(rt::Value(boxId)));
}

void EnergePack::getTaskTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ENERGE, GET_TASK_TABLE, version);
}

void EnergePack::getRewTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ENERGE, GET_REW_TABLE, version);
}

void EnergePack::recvData(int type, rt::ByteArray& payload) {
    // Both table types must be listed, or their replies would be treated as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TASK_TABLE, GET_REW_TABLE})) {
        rt::log("pack", "EnergePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
