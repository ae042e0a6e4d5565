/*
 * Fetches the buff table and passes replies and pushes to PackUtil::dispatchReply.
 */
#include "game/server/pack/BuffPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

void BuffPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::BUFF, GET_TABLE, version);
}

void BuffPack::recvData(int type, rt::ByteArray& payload) {
    // GET_TABLE is listed for the table form; DRUG is read as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "BuffPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
