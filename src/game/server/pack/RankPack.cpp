/*
 * Asks for rank lists with requests that have no body, the type alone saying which list is wanted,
 * and announces the answers as JSON events.
 */
#include "game/server/pack/RankPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"

std::string RankPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void RankPack::getPracticeRank() {
    ServerManager::send(PackConfig::RANK, PRACTICE);
}

void RankPack::getStrengthRank() {
    ServerManager::send(PackConfig::RANK, STRENGTH);
}

void RankPack::getGeRank() {
    ServerManager::send(PackConfig::RANK, GE);
}

// NEXTUPDATETIME has no request here, yet its frames take this same path as the lists.
void RankPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "RankPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
