/*
 * Sends the achievement requests and passes what comes back to PackUtil::dispatchReply, which
 * raises the hub event. Nothing links a reply to its request except the type number, so a caller
 * listens on eventOf of the type it sends.
 */
#include "game/server/pack/AchievePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string AchievePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void AchievePack::getTargetList() {
    ServerManager::send(PackConfig::ACHIEVE, RECV_TARGET_LIST);
}

void AchievePack::getTargetOverList() {
    ServerManager::send(PackConfig::ACHIEVE, RECV_TARGET_OVER_LIST);
}

void AchievePack::getTargetGetReward(int id) {
    // The id travels as a one-element array: id 7 goes out as [7].
    ServerManager::send(PackConfig::ACHIEVE, RECV_TARGET_GET_REWARD,
                        PackUtil::dataToJsonByte(rt::Value::array({id})));
}

void AchievePack::getTargetTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ACHIEVE, RECV_TARGET_TABLE, version);
}

void AchievePack::getLinkTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ACHIEVE, RECV_LINK_TABLE, version);
}

void AchievePack::recvData(int type, rt::ByteArray& payload) {
    // A table type missing from this list would be read as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {RECV_TARGET_TABLE, RECV_LINK_TABLE})) {
        rt::log("pack", "AchievePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
