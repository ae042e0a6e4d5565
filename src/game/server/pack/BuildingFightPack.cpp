/*
 * Sends the two dummy requests, each a type without a body, and announces the JSON replies through
 * PackUtil::dispatchReply.
 */
#include "game/server/pack/BuildingFightPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string BuildingFightPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void BuildingFightPack::getTable() {
    // No cached version is sent: the card comes as plain JSON, not in the table form.
    ServerManager::send(PackConfig::BUILDING_FIGHT, NPC);
}

void BuildingFightPack::atk() {
    ServerManager::send(PackConfig::BUILDING_FIGHT, ATK);
}

void BuildingFightPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload))
        rt::log("pack", "BuildingFightPack dropped type " + std::to_string(type) + ": payload is not JSON");
}
