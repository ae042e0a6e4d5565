/*
 * Sends two fight requests that differ only in their type and announces the replies by type.
 */
#include "game/server/pack/PvpPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string PvpPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// The uid goes as a bare JSON number, 70 and not [70], whereas PvpRolePack wraps even a single
// value in an array.
void PvpPack::attMain(int uid) {
    ServerManager::send(PackConfig::PVP, ATT_MAIN, PackUtil::dataToJsonByte(rt::Value(uid)));
}

void PvpPack::pvp1(int uid) {
    ServerManager::send(PackConfig::PVP, PVP_1, PackUtil::dataToJsonByte(rt::Value(uid)));
}

void PvpPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "PvpPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
