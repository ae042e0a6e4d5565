/*
 * Sends the world boss requests and passes the replies on as events. The requests come in three
 * shapes: no payload for the fight and the revives, a JSON value for the boosts, and raw version
 * bytes for the price table.
 */
#include "game/server/pack/WorldBossPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

std::string WorldBossPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void WorldBossPack::fight() {
    ServerManager::send(PackConfig::WORLD_BOSS, FIGHT);
}

void WorldBossPack::revive() {
    ServerManager::send(PackConfig::WORLD_BOSS, REVIVE);
}

void WorldBossPack::fireRevive() {
    ServerManager::send(PackConfig::WORLD_BOSS, FIRE_REVIVE);
}

void WorldBossPack::upMp(int type) {
    // The payload is the bare number, so upMp(1) sends 1 under type 8; the argument is not the
    // message type.
    ServerManager::send(PackConfig::WORLD_BOSS, UP_MP, PackUtil::dataToJsonByte(rt::Value(type)));
}

void WorldBossPack::upSkill(int type) {
    ServerManager::send(PackConfig::WORLD_BOSS, UP_SKILL, PackUtil::dataToJsonByte(rt::Value(type)));
}

void WorldBossPack::getFunctionTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::WORLD_BOSS, FUNCTION_TABLE, version);
}

void WorldBossPack::recvData(int type, rt::ByteArray& payload) {
    // FUNCTION_TABLE is the one type here read in table form.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {FUNCTION_TABLE})) {
        rt::log("pack", "WorldBossPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
