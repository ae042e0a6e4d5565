/*
 * Requests the drop table by version and passes both the fetched table and the pushed rows through
 * one reply dispatcher.
 */
#include "game/server/pack/DropPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string DropPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void DropPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::DROP, GET_DROP_TABLE, version);
}

void DropPack::recvData(int type, rt::ByteArray& payload) {
    // Type 2 is left out of the list because its rows come as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_DROP_TABLE})) {
        rt::log("pack", "DropPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
