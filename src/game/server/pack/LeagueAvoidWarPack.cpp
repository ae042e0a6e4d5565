/*
 * Sends the avoid-war requests as bare types and announces the answers. The three requests differ
 * in nothing but their type, so the type is also what links an answer to its request.
 */
#include "game/server/pack/LeagueAvoidWarPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string LeagueAvoidWarPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LeagueAvoidWarPack::sendAvoidApply() {
    ServerManager::send(PackConfig::LEAGUE_AVOID_WAR, AVOID_APPLY);
}

void LeagueAvoidWarPack::sendAvoidSure() {
    ServerManager::send(PackConfig::LEAGUE_AVOID_WAR, AVOID_SURE);
}

void LeagueAvoidWarPack::sendAvoidOver() {
    ServerManager::send(PackConfig::LEAGUE_AVOID_WAR, AVOID_OVER);
}

// With no table types on this message, the dispatcher gets no exception list.
void LeagueAvoidWarPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack",
                "LeagueAvoidWarPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
