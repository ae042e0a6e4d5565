/*
 * Asks for a building or skill queue to be finished and announces queue frames by type.
 */
#include "game/server/pack/QueuePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string QueuePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// index is sent unchanged, so the caller must already count from 1: the first building queue is 1,
// not 0.
void QueuePack::buildingCd(int index) {
    ServerManager::send(PackConfig::QUEUE, BUILDING_CD, PackUtil::dataToJsonByte(index));
}

void QueuePack::skillCd() {
    ServerManager::send(PackConfig::QUEUE, SKILL_CD);
}

void QueuePack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "QueuePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
