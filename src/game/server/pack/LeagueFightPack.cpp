#include "game/server/pack/LeagueFightPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string LeagueFightPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LeagueFightPack::sendChallenge(int leagueId) {
    ServerManager::send(PackConfig::LEAGUE_FIGHT, CHALLENGE, PackUtil::dataToJsonByte(rt::Value(leagueId)));
}

void LeagueFightPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "LeagueFightPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
