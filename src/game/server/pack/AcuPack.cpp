/*
 * Sends the meridian requests and passes replies to PackUtil::dispatchReply, which announces them
 * under the names eventOf builds.
 */
#include "game/server/pack/AcuPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string AcuPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void AcuPack::sendData(int type) {
    // The type is the whole request: sendData(GANG) writes type 1 and no payload.
    ServerManager::send(PackConfig::ACU, type);
}

void AcuPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ACU, GET_TABLE, version);
}

void AcuPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "AcuPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
