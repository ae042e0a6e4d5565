/*
 * Sends region requests and announces replies as events. Most replies go through
 * PackUtil::dispatchReply under a name built from their type; a region push is decoded here,
 * because its event name depends on coordinates inside the payload.
 */
#include "game/server/pack/RegPack.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void dropped(int type, std::string_view why) {
    rt::log("pack", "RegPack dropped type " + std::to_string(type) + ": " + std::string(why));
}

}  // namespace

std::string RegPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

// The comma keeps regions apart: without it (1, 12) and (11, 2) would both end in "112".
std::string RegPack::regFromXyEvent(int x, int y) {
    return std::string(REG_FROM_XY_EVENT) + std::to_string(x) + "," + std::to_string(y);
}

void RegPack::getRegFromXY(const rt::Value& list) {
    ServerManager::send(PackConfig::REG, GET_REG, PackUtil::dataToJsonByte(list));
}

void RegPack::transport(int uid) {
    ServerManager::send(PackConfig::REG, TP, PackUtil::dataToJsonByte(uid));
}

void RegPack::getRegInfoTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::REG, GET_REG_INFO_TABLE, version);
}

void RegPack::recvData(int type, rt::ByteArray& payload) {
    if (type != REG_UPDATE) {
        if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_REG_INFO_TABLE}))
            dropped(type, "payload does not decode");
        return;
    }
    rt::Result<rt::Value> decoded = PackUtil::byteToJson(payload);
    if (!decoded) return dropped(type, "payload is not JSON");
    const rt::Value& record = decoded.value();
    // Elements 1 and 2 are the region's x and y. They are checked before the name is built, so a
    // malformed record reaches no region's listener.
    if (!record[1].isInt() || !record[2].isInt()) return dropped(type, "the record's region is not whole");
    EventManager::dispatchEvent(regFromXyEvent(record[1].toInt(), record[2].toInt()), record);
}
