/*
 * Turns fight requests into frames under the FIGHT id and passes incoming payloads on as events.
 * Requests that carry a value go through the local send, which encodes it as JSON; the end notice
 * and the table fetch bypass it. Nothing is stored here, so results reach callers only through the
 * events.
 */
#include "game/server/pack/FightPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::FIGHT, type, PackUtil::dataToJsonByte(data));
}

}  // namespace

std::string FightPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void FightPack::dice(int diceId) {
    send(DICE, diceId);
}

// The array's order is the wire order, as the three numbers travel without names.
void FightPack::startPvGod(int fightId, int type, int fightState) {
    send(FIGHT_START_PV_GOD, rt::Value::array({fightId, type, fightState}));
}

void FightPack::startPveFight(int fightId) {
    send(FIGHT_START, fightId);
}

void FightPack::startPvpFight(int uid) {
    send(FIGHT_START_PVP, uid);
}

void FightPack::viewFightEnd() {
    ServerManager::send(PackConfig::FIGHT, FIGHT_END, nullptr);
}

void FightPack::getTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::FIGHT, GET_TABLE, version);
}

void FightPack::progress(int num) {
    send(REAL_PROGRESS, num);
}

void FightPack::fightStart(int uid) {
    send(REAL_FIGHT_START, uid);
}

// GET_TABLE is listed because its reply is not JSON text like the others.
void FightPack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {GET_TABLE})) {
        rt::log("pack", "FightPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}
