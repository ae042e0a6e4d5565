/*
 * Receives only: recvData lists no table types for the shared dispatch, so a payload has to be
 * JSON to be announced.
 */
#include "game/server/pack/NovicePack.h"

#include <string>

#include "game/server/PackUtil.h"
#include "runtime/io/Log.h"

std::string NovicePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void NovicePack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "NovicePack dropped type " + std::to_string(type) + ": payload is not JSON");
    }
}
