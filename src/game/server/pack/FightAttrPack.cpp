/*
 * Passes every incoming payload to the shared dispatcher under RECV_EVENT and logs the type if
 * that reports failure.
 */
#include "game/server/pack/FightAttrPack.h"

#include <string>

#include "game/server/PackUtil.h"
#include "runtime/io/Log.h"

void FightAttrPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "FightAttrPack dropped type " + std::to_string(type) + ": payload is not JSON");
    }
}
