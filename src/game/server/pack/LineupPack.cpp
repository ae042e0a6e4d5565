#include "game/server/pack/LineupPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

std::string LineupPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LineupPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LINEUP, GET_TABLE, version);
}

void LineupPack::useLineup(int serverId) {
    send(USE, serverId);
}

void LineupPack::update(const rt::Value& data) {
    send(UPDATE_LINEUP, data);
}

void LineupPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "LineupPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

void LineupPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::LINEUP, type, PackUtil::dataToJsonByte(data));
}
