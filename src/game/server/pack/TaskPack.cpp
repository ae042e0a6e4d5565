/*
 * Issues task requests and passes replies to PackUtil::dispatchReply. No task state is held, so
 * callers learn an outcome only by listening for the event named by eventOf.
 */
#include "game/server/pack/TaskPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string TaskPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void TaskPack::sendReward(int tableId) {
    ServerManager::send(PackConfig::TASK, GET_REWARD, &PackUtil::dataToJsonByte(tableId));
}

void TaskPack::completeTask(int tableId) {
    ServerManager::send(PackConfig::TASK, COMPLETE_TASK, &PackUtil::dataToJsonByte(tableId));
}

void TaskPack::clientType(int typeId, int num) {
    ServerManager::send(PackConfig::TASK, CLIENT_TYPE,
                        &PackUtil::dataToJsonByte(rt::Value::array({typeId, num})));
}

// Request and reply share RECV_TABLE, which is why recvData lists that same type as a table.
void TaskPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::TASK, RECV_TABLE, version);
}

// On failure the frame ends in a log line and listeners hear nothing.
void TaskPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {RECV_TABLE})) {
        rt::log("pack", "TaskPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
