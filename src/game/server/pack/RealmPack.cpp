/*
 * Sends the realm step-up request and the table fetch, and announces incoming frames by type.
 */
#include "game/server/pack/RealmPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string RealmPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// The type is the whole request: no level or count goes with it.
void RealmPack::lvUp() {
    ServerManager::send(PackConfig::REALM, REALM_ADD);
}

void RealmPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::REALM, GET_TABLE, version);
}

void RealmPack::recvData(int type, rt::ByteArray& payload) {
    // GET_TABLE is listed so that its reply is read in the table form and not as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "RealmPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
