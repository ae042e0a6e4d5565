/*
 * Requests the map table and lets only that reply type through to the shared dispatch.
 */
#include "game/server/pack/MapPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string MapPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void MapPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::MAP, GET_TABLE, version);
}

void MapPack::recvData(int type, rt::ByteArray& payload) {
    // Tested before the payload is touched, so a type 2 frame is logged and announces nothing. The
    // fixed "type 1" in the later log line is true only because of this return.
    if (type != GET_TABLE) {
        rt::log("pack", "MapPack dropped type " + std::to_string(type) + ": no such reply");
        return;
    }
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE}))
        rt::log("pack", "MapPack dropped type 1: not a table reply");
}
