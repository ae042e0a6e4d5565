/*
 * Forwards pushes to the shared dispatcher and builds the matching event names.
 */
#include "game/server/pack/FunOpenPack.h"

#include "game/server/PackUtil.h"
#include "runtime/io/Log.h"

std::string FunOpenPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// No table types are passed, since both pushes are JSON.
void FunOpenPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "FunOpenPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
