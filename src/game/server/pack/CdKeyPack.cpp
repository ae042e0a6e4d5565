/*
 * Sends a gift code to the server and passes the reply to PackUtil::dispatchReply.
 */
#include "game/server/pack/CdKeyPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string CdKeyPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void CdKeyPack::getGiftBag(std::string_view code) {
    // The code goes out as a JSON string, so even one made of digits arrives quoted, not as a
    // number.
    ServerManager::send(PackConfig::CD_KEY, GET, PackUtil::dataToJsonByte(rt::Value(code)));
}

void CdKeyPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "CdKeyPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
