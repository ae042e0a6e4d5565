/*
 * Sends the two table fetches and the level-up, and passes replies to PackUtil::dispatchReply.
 */
#include "game/server/pack/BuildingPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string BuildingPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void BuildingPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::BUILDING, GET_TABLE_TYPE, version);
}

void BuildingPack::getAttrTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::BUILDING, GET_ATTR_TABLE_TYPE, version);
}

void BuildingPack::upLv(int type) {
    // Two different types meet here: the frame's is LV_UP, the parameter is the payload, so
    // upLv(5) sends type 3 with the body 5.
    ServerManager::send(PackConfig::BUILDING, LV_UP, PackUtil::dataToJsonByte(type));
}

void BuildingPack::recvData(int type, rt::ByteArray& payload) {
    // Both fetches must be listed to be read as tables.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE_TYPE, GET_ATTR_TABLE_TYPE}))
        rt::log("pack", "BuildingPack dropped type " + std::to_string(type) + ": payload does not decode");
}
