/*
 * Sends world positions as JSON requests and turns the replies into events named by type. The
 * three requests share sendAt, so they differ in message type alone.
 */
#include "game/server/pack/WildPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

namespace {

// The payload is the pair in x, y order: attWild(12, 7) sends [12, 7] under type 1.
void sendAt(int type, double x, double y) {
    ServerManager::send(PackConfig::WILD, type, PackUtil::dataToJsonByte(rt::Value::array({x, y})));
}

}  // namespace

std::string WildPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void WildPack::attWild(double x, double y) {
    sendAt(ATT, x, y);
}

void WildPack::openBox(double x, double y) {
    sendAt(OPEN_BOX, x, y);
}

void WildPack::openMateEquBox(double x, double y, int /*uid*/) {
    sendAt(OPEN_MATE_EQUIP_BOX, x, y);
}

void WildPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload))
        rt::log("pack", "WildPack dropped type " + std::to_string(type) + ": payload is not JSON");
}
