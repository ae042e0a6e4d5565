/*
 * Sends the request for the next row of cells and passes replies to PackUtil::dispatchReply.
 */
#include "game/server/pack/BagPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

std::string BagPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void BagPack::openNum() {
    ServerManager::send(PackConfig::BAG, OPEN_NUM);
}

void BagPack::recvData(int type, rt::ByteArray& payload) {
    // No table types are listed, since both of this message's types are JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "BagPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
